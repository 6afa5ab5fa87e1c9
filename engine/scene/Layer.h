#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the window, placed by its bottom left corner, that scales and turns about its centre.
class Layer : public Node {
public:
    Layer();
    [[nodiscard]] static RefPtr<Layer> create() { return makeRef<Layer>(); }
};

/// A layer filled with its colour at its opacity.
class LayerColor : public Layer {
public:
    explicit LayerColor(Color color);
    [[nodiscard]] static RefPtr<LayerColor> create(Color color) { return makeRef<LayerColor>(color); }

protected:
    void draw(Renderer& renderer) override;
};

} // namespace engine
