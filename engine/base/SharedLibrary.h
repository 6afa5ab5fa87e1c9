#pragma once

#include <optional>
#include <string>
#include <type_traits>

namespace engine {

/// A library that the game opens at its first use instead of at launch. Each library linked to the game is loaded
/// and bound before `main`, and one that brings many others along, as the sound mixer and the HTTP client do, costs
/// milliseconds of every launch. Once open it stays loaded for the life of the process, as a linked one would.
class SharedLibrary {
public:
    /// Opens the library of that file name, as the system's loader finds it; `isOpen` tells whether it was there.
    explicit SharedLibrary(const std::string& file);

    [[nodiscard]] bool isOpen() const { return m_handle != nullptr; }
    /// Sets `function` to the library's function of that name, typed as the pointer declares; says whether it is
    /// there.
    template <typename Function>
    bool find(Function*& function, const char* name) const {
        // The loader gives each symbol as an address; POSIX promises that one of a function may be called so.
        function = reinterpret_cast<Function*>(findSymbol(name)); // NOLINT(google-readability-casting)
        return function != nullptr;
    }

private:
    [[nodiscard]] void* findSymbol(const char* name) const;

    void* m_handle = nullptr;
};

/// The functions that `find(library, functions)` fills from the library of that file, opened at the first call and
/// kept from then on; null where the library is missing or `find` fails. Each call site keeps a set of its own, since
/// its lambda is of a type of its own.
template <typename Functions, typename Find>
[[nodiscard]] const Functions* loadFunctions(const std::string& file, Find find) {
    static_assert(std::is_class_v<Find>, "a plain function could serve two call sites, which would share one set");
    static const std::optional<Functions> s_functions = [&]() -> std::optional<Functions> {
        static const SharedLibrary s_library(file);
        Functions functions;
        return find(s_library, functions) ? std::optional(functions) : std::nullopt;
    }();
    return s_functions ? &*s_functions : nullptr;
}

} // namespace engine
