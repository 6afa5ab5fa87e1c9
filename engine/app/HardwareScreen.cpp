/*
 * Draws recorded frames through SDL's accelerated renderer, and decides whether doing so is
 * worthwhile. A frame's commands become triangles in one shared vertex list, which goes out as a
 * single call whenever the next command needs another state. Pictures are copied to SDL textures
 * when first drawn and kept between frames for as long as something else still refers to the
 * original. The factory gives null where GL turns out to be emulated, unless a driver was named to
 * SDL.
 */
#include "engine/app/Screen.h"

#include "engine/render/Surface.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <unordered_map>

namespace engine {

namespace {

using SdlRenderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;

/// Whether the current GL context runs on the processor.
bool isEmulated() {
    constexpr unsigned kGlRenderer = 0x1F01;
    constexpr std::array kEmulators{"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"};
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(kGlRenderer) : nullptr;
    // Without a name nothing shows that hardware draws, so that counts as emulated too.
    return !name || std::any_of(kEmulators.begin(), kEmulators.end(),
                                [&](const char* emulator) { return SDL_strstr(name, emulator) != nullptr; });
}

/// Draws each run of commands that share texture, blend mode and clip in one call.
class HardwareScreen : public Screen {
public:
    explicit HardwareScreen(SdlRenderer renderer) : m_renderer(std::move(renderer)) {}

    [[nodiscard]] Size getSize() const override {
        int width = 1;
        int height = 1;
        SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    // The changed regions go unused: the whole frame is drawn each time, as a presented back
    // buffer need not keep its contents.
    void show(const DrawList& frame, std::span<const PixelRect>) override {
        const std::vector<DrawCommand>& commands = frame.commands;
        for (size_t i = 0; i < commands.size(); ++i) {
            addToBatch(commands[i]);
            // Only neighbours are joined, which keeps the painting order: textures A, A, B, A take
            // three calls, not two.
            if (i + 1 == commands.size() || !commands[i].batchesWith(commands[i + 1]))
                drawBatch(commands[i]);
        }
        SDL_RenderPresent(m_renderer.get());
        // A count of 1 means that only the map's own reference is left.
        std::erase_if(m_uploads, [](const auto& upload) { return upload.second.original->referenceCount() == 1; });
    }

private:
    struct Upload {
        // Holding the original also keeps its address, the map's key, from passing to another
        // texture.
        RefPtr<Texture> original;
        Handle<SDL_Texture, SDL_DestroyTexture> copy;
    };

    void addToBatch(const DrawCommand& command) {
        // Without a texture, a size of 1 by 1 keeps the divisions below valid.
        const PixelRect whole = command.texture ? command.texture->getImage().getBounds() : PixelRect{0, 0, 1, 1};
        for (const Vertex& vertex : command.toTriangles()) {
            const Vec2 texel = insideSource(vertex.texel, command);
            m_batch.push_back({{vertex.position.x, vertex.position.y},
                               {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                               {std::clamp(texel.x / static_cast<float>(whole.width), 0.0f, 1.0f),
                                std::clamp(texel.y / static_cast<float>(whole.height), 0.0f, 1.0f)}});
        }
    }

    /// Keeps the filter from reaching beyond a region that is blown up, such as the middle of a nine-slice.
    static Vec2 insideSource(Vec2 texel, const DrawCommand& command) {
        const auto inside = [](float place, int start, int length, int painted) {
            if (length == 0 || painted <= length)
                return place;
            // Linear filtering at a texel's centre reads that texel alone. A source from 10 of
            // length 4, painted 40 wide, is kept within 10.5 to 13.5, so texels 9 and 14 never
            // bleed in.
            return std::clamp(place, static_cast<float>(start) + 0.5f, static_cast<float>(start + length) - 0.5f);
        };
        return {inside(texel.x, command.source.x, command.source.width, command.bounds.width),
                inside(texel.y, command.source.y, command.source.height, command.bounds.height)};
    }

    void drawBatch(const DrawCommand& state) {
        const SDL_Rect clip = toSdl(state.clip);
        const SDL_BlendMode mode = state.blendMode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_Texture* texture = state.texture ? upload(state.texture) : nullptr;
        SDL_RenderSetClipRect(m_renderer.get(), &clip);
        // SDL takes the blend mode from the texture if there is one, otherwise from the renderer.
        if (texture)
            SDL_SetTextureBlendMode(texture, mode);
        else
            SDL_SetRenderDrawBlendMode(m_renderer.get(), mode);
        SDL_RenderGeometry(m_renderer.get(), texture, m_batch.data(), static_cast<int>(m_batch.size()), nullptr, 0);
        m_batch.clear();
    }

    SDL_Texture* upload(const RefPtr<Texture>& texture) {
        Upload& upload = m_uploads[texture.get()];
        if (!upload.original) {
            upload.original = texture;
            // SDL copies the pixels, so the temporary surface may go at once.
            upload.copy.reset(SDL_CreateTextureFromSurface(m_renderer.get(), surfaceOver(texture->getImage()).get()));
            SDL_SetTextureScaleMode(upload.copy.get(), SDL_ScaleModeLinear);
        }
        return upload.copy.get();
    }

    // Declared before the uploads so that it is destroyed after them: SDL textures must not
    // outlive their renderer.
    SdlRenderer m_renderer;
    std::unordered_map<const Texture*, Upload> m_uploads;
    std::vector<SDL_Vertex> m_batch;
};

} // namespace

bool mayDrawThroughGl() {
    // Whoever names a driver to SDL gets it.
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return true;
    if (const char* software = SDL_getenv("LIBGL_ALWAYS_SOFTWARE"); software && SDL_strcmp(software, "0") != 0)
        return false;
    std::error_code error;
    // With an error code, a missing directory yields the end iterator instead of throwing, so it
    // counts as empty.
    const bool hasDevice =
        std::filesystem::directory_iterator("/dev/dri", error) != std::filesystem::directory_iterator();
    return hasDevice || std::filesystem::exists("/dev/nvidiactl", error);
}

std::unique_ptr<Screen> createHardwareScreen(SDL_Window* window) {
    SdlRenderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // The renderer comes first, because the emulation check asks the GL context that it made
    // current.
    if (!renderer || (isEmulated() && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)))
        return nullptr;
    return std::make_unique<HardwareScreen>(std::move(renderer));
}

} // namespace engine
