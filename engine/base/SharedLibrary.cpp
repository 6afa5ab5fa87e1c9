/*
 * Opens a library through SDL and looks up its functions; a failed open is logged and leaves a
 * null handle, on which each lookup gives null.
 */
#include "engine/base/SharedLibrary.h"

#include "engine/base/Log.h"

#include <SDL_loadso.h>

namespace engine {

SharedLibrary::SharedLibrary(const std::string& file) : m_handle(SDL_LoadObject(file.c_str())) {
    if (!m_handle)
        log("error:SharedLibrary, cannot open {}: {}", file, SDL_GetError());
}

void* SharedLibrary::findSymbol(const char* name) const {
    return m_handle ? SDL_LoadFunction(m_handle, name) : nullptr;
}

} // namespace engine
