#pragma once

namespace engine {

/// The bits per pixel that an application asks of a hardware drawing surface.
struct SurfaceFormat {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
};

/// The game as the engine sees it: the hooks of its life cycle, all called on the main thread.
class Application {
public:
    Application() { s_current = this; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() { s_current = nullptr; }

    /// The process's application, or null while there is none.
    [[nodiscard]] static Application* getCurrent() { return s_current; }

    /// Asked before the drawing surface is made.
    [[nodiscard]] virtual SurfaceFormat getSurfaceFormat() const { return {}; }
    /// The surface exists; false ends the program.
    [[nodiscard]] virtual bool onLaunched() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

private:
    static inline Application* s_current = nullptr;
};

} // namespace engine
