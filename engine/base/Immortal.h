#pragma once

#include <utility>

namespace engine {

/// Holds a static object that is never destroyed, because other threads may still use it while the process ends.
/// A class with a private constructor befriends `Immortal<Itself>`.
template <typename T>
class Immortal {
public:
    template <typename... Args>
    explicit Immortal(Args&&... args) : m_value(std::forward<Args>(args)...) {}
    Immortal(const Immortal&) = delete;
    Immortal& operator=(const Immortal&) = delete;
    ~Immortal() {}

    T& operator*() { return m_value; }
    T* operator->() { return &m_value; }

private:
    union {
        T m_value;
    };
};

} // namespace engine
