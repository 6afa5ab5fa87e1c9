#pragma once

#include <memory>

namespace engine {

template <auto Destroy>
struct Destroyer {
    void operator()(auto* object) const { Destroy(object); } // NOLINT(cppcoreguidelines-no-malloc): this is the owner
};

/// Owns an object of a C library and gives it back through that library's function.
template <typename T, auto Destroy>
using Handle = std::unique_ptr<T, Destroyer<Destroy>>;

} // namespace engine
