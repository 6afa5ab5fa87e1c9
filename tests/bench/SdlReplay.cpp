/*
 * Draws a recorded frame through SDL's software renderer onto a canvas of its own. prepare() must
 * see a frame before paint() does: it creates the renderer and uploads the textures, which
 * painting then looks up with at(), and that throws for a missing one. Painting takes the commands
 * in their recorded order, since later ones cover or blend with earlier ones. Clip, blend mode and
 * colour are set anew as commands need them, because SDL keeps them from call to call.
 */
#include "tests/bench/SdlReplay.h"

#include <stdexcept>

namespace bench {

SdlReplay::SdlReplay() = default;

void SdlReplay::prepare(const engine::DrawList& frame) {
    if (m_canvas.getBounds() != frame.surface) {
        // Textures go before their renderer: SDL_DestroyRenderer frees the textures that belong to
        // it, and the handles in the map would then free them a second time. The renderer in turn
        // goes before the surface it draws on is replaced.
        m_textures.clear();
        m_renderer.reset();
        m_canvas = engine::Image(frame.surface.width, frame.surface.height, engine::kBlack);
        m_surface = engine::surfaceOver(m_canvas);
        m_renderer.reset(SDL_CreateSoftwareRenderer(m_surface.get()));
        if (!m_renderer)
            throw std::runtime_error(SDL_GetError());
    }
    for (const engine::DrawCommand& command : frame.commands) {
        // A command without a texture is a plain fill, and a texture already in the map is not
        // uploaded again, so its first upload is the one that is drawn.
        if (!command.texture || m_textures.contains(command.texture.get()))
            continue;
        Texture texture(
            SDL_CreateTextureFromSurface(m_renderer.get(), engine::surfaceOver(command.texture->getImage()).get()));
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        // The map is keyed by address. Holding a reference beside the SDL copy keeps the engine's
        // texture alive, so that a new one cannot appear at the same address and be taken for it.
        m_textures.emplace(command.texture.get(), std::pair(command.texture, std::move(texture)));
    }
}

void SdlReplay::paint(const engine::DrawList& frame) {
    for (const engine::DrawCommand& command : frame.commands) {
        const SDL_Rect clip = engine::toSdl(command.clip);
        SDL_RenderSetClipRect(m_renderer.get(), &clip);
        const SDL_BlendMode mode =
            command.blendMode == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (command.triangles.empty())
            paintRect(command, mode);
        else
            paintTriangles(command, mode);
    }
}

void SdlReplay::paintRect(const engine::DrawCommand& command, SDL_BlendMode mode) {
    const engine::Color color = command.color;
    const SDL_Rect bounds = engine::toSdl(command.bounds);
    if (!command.texture) {
        SDL_SetRenderDrawBlendMode(m_renderer.get(), mode);
        SDL_SetRenderDrawColor(m_renderer.get(), color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(m_renderer.get(), &bounds);
        return;
    }
    SDL_Texture* texture = m_textures.at(command.texture.get()).second.get();
    SDL_SetTextureBlendMode(texture, mode);
    // The modulation stays on the SDL texture, which several commands may share, so it is set for
    // each drawing. It scales the channels by value / 255: 128 turns a texel of 200 into about
    // 100.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const SDL_Rect source = engine::toSdl(command.source);
    // The flags are bits, so flipping both ways is 1 | 2 = 3, which needs the cast back to the
    // enum.
    const int flip = (command.flippedX ? SDL_FLIP_HORIZONTAL : 0) | (command.flippedY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(m_renderer.get(), texture, &source, &bounds, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlReplay::paintTriangles(const engine::DrawCommand& command, SDL_BlendMode mode) {
    SDL_Texture* texture = command.texture ? m_textures.at(command.texture.get()).second.get() : nullptr;
    // SDL wants texture coordinates from 0 to 1, so texels are divided by the image's size: texel
    // 32 in a width of 128 becomes 0.25. Without a texture, the size of 1 by 1 keeps the division
    // defined, and SDL does not use the coordinates.
    const engine::PixelRect whole =
        command.texture ? command.texture->getImage().getBounds() : engine::PixelRect{0, 0, 1, 1};
    // Clearing keeps the capacity, so later commands can reuse the memory instead of allocating
    // within the measured time.
    m_vertices.clear();
    for (const engine::Vertex& vertex : command.triangles)
        m_vertices.push_back(
            {{vertex.position.x, vertex.position.y},
             {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
             {vertex.texel.x / static_cast<float>(whole.width), vertex.texel.y / static_cast<float>(whole.height)}});
    // SDL_RenderGeometry takes the blend mode from the texture if there is one, and otherwise from
    // the renderer's draw state.
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(m_renderer.get(), mode);
    // With no index list, each three vertices in a row form a triangle.
    SDL_RenderGeometry(m_renderer.get(), texture, m_vertices.data(), static_cast<int>(m_vertices.size()), nullptr, 0);
}

} // namespace bench
