#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite whose corners keep their size while its edges and its middle stretch.
class NineSlice : public Sprite {
public:
    [[nodiscard]] static RefPtr<NineSlice> create() { return makeRef<NineSlice>(); }
    /// Null when the picture cannot be loaded.
    [[nodiscard]] static RefPtr<NineSlice> create(const std::string& file, Rect capInsets = {});

    /// The middle of the picture, in points from its top left; an empty rectangle stands for the middle third.
    void setCapInsets(Rect capInsets) { change(m_capInsets, capInsets); }
    [[nodiscard]] Rect getCapInsets() const { return m_capInsets; }
    /// When off, the picture stretches as a whole, like any sprite's.
    void setSliced(bool sliced) { change(m_sliced, sliced); }
    [[nodiscard]] bool isSliced() const { return m_sliced; }

protected:
    void drawPicture(Renderer& renderer, const SpriteFrame& frame) override;

private:
    Rect m_capInsets;
    bool m_sliced = true;
};

} // namespace engine
