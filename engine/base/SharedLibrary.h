#pragma once

#include <string>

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

} // namespace engine
