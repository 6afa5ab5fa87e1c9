/*
 * Finds the installed files from the running executable's own path, so the working directory does
 * not matter. Whether they exist is left to the callers.
 */
#include "host/device/Installation.h"

namespace host {

Installation Installation::find() {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return {.program = folder / "tumblevex",
            .library = folder / "libtumblevex.so",
            .jar = folder / "tumblevex.jar",
            .classArchive = folder / "tumblevex.jsa",
            .package = folder / "package/tumblevex.apk",
            .tour = folder / "tour.script"};
}

} // namespace host
