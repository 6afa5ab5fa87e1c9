#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Surface.h"

#include <SDL_render.h>

#include <unordered_map>

namespace bench {

/// Paints recorded frames with nothing but SDL's own software renderer, one SDL call per command: the floor against
/// which the game's frames are measured.
class SdlReplay {
public:
    SdlReplay();

    /// Uploads the textures that the frame uses and has not been given yet; outside the time measured.
    void prepare(const engine::DrawList& frame);
    void paint(const engine::DrawList& frame);

private:
    using Renderer = engine::Handle<SDL_Renderer, SDL_DestroyRenderer>;
    using Texture = engine::Handle<SDL_Texture, SDL_DestroyTexture>;

    void paintRect(const engine::DrawCommand& command, SDL_BlendMode mode);
    void paintTriangles(const engine::DrawCommand& command, SDL_BlendMode mode);

    engine::Image m_canvas;
    engine::Surface m_surface;
    Renderer m_renderer;
    std::unordered_map<const engine::Texture*, std::pair<engine::RefPtr<engine::Texture>, Texture>> m_textures;
    std::vector<SDL_Vertex> m_vertices;
};

} // namespace bench
