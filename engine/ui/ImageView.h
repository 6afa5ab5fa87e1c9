#pragma once

#include "engine/ui/PictureWidget.h"

namespace engine::ui {

/// A picture, or without one just a frame for its children.
class ImageView : public PictureWidget {
public:
    ImageView() = default;
    [[nodiscard]] static RefPtr<ImageView> create() { return makeRef<ImageView>(); }
    [[nodiscard]] static RefPtr<ImageView> create(const std::string& file) {
        auto image = create();
        image->loadTexture(file);
        return image;
    }

    [[nodiscard]] std::string getDescription() const override { return "ImageView"; }

protected:
    [[nodiscard]] RefPtr<Widget> createCloneInstance() const override { return create(); }
};

} // namespace engine::ui
