/*
 * Keeps a non-owning pointer to the installed screens, and throws std::logic_error when asked
 * before install.
 */
#include "Classes/logic/Screens.h"

#include <stdexcept>

namespace {

Screens* s_installed = nullptr;

} // namespace

void Screens::install(Screens& screens) {
    s_installed = &screens;
}

Screens& Screens::getInstance() {
    if (!s_installed)
        throw std::logic_error("no screens are installed");
    return *s_installed;
}
