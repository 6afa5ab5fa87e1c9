#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

/// Groups widgets, over a plain colour if it is given one. It is anchored at its bottom left.
class Panel : public Widget {
public:
    Panel() { setAnchorPoint({}); }
    [[nodiscard]] static RefPtr<Panel> create() { return makeRef<Panel>(); }

    /// Transparent at first.
    void setBackgroundColor(Color color) { change(m_background, color); }
    void setBackgroundOpacity(uint8_t opacity) { change(m_background, m_background.withAlpha(opacity)); }
    void setClippingEnabled(bool clips) { change(m_clips, clips); }

    [[nodiscard]] std::optional<Rect> getClipRect() const override;
    [[nodiscard]] std::string getDescription() const override { return "Panel"; }

protected:
    [[nodiscard]] RefPtr<Widget> createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& original) override;
    void draw(Renderer& renderer) override;

private:
    Color m_background = kWhite.withAlpha(0);
    bool m_clips = false;
};

} // namespace engine::ui
