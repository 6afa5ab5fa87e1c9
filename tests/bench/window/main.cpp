// Starts the Java machine with the game's jar and settings, opens a window, says "ok" and ends: the least that a
// launch of the game has to do.
#include <SDL.h>
#include <jni.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main() {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The game's own settings for its machine, so that both start the same one.
    std::vector<std::string> texts = {"-Djava.class.path=" + (folder / "tumblevex.jar").string(),
                                      "-Djava.awt.headless=true",
                                      "-Dfile.encoding=UTF-8",
                                      "-Xrs",
                                      "-Xmx32m",
                                      "-Xmn2m",
                                      "-XX:+UseSerialGC",
                                      "-XX:TieredStopAtLevel=1",
                                      "-XX:-UsePerfData",
                                      "-XX:+DisableAttachMechanism"};
    std::vector<JavaVMOption> options;
    for (std::string& text : texts)
        options.push_back({.optionString = text.data(), .extraInfo = nullptr});
    JavaVMInitArgs arguments{.version = JNI_VERSION_1_8,
                             .nOptions = static_cast<jint>(options.size()),
                             .options = options.data(),
                             .ignoreUnrecognized = JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK)
        return 1;

    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("Tumblevex", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 1136, 0);
    if (!window || !SDL_GetWindowSurface(window) || SDL_UpdateWindowSurface(window) != 0)
        return 1;
    std::puts("ok");
    std::fflush(stdout);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
