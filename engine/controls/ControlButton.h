#pragma once

#include "engine/scene/NineSlice.h"

namespace engine {

/// A plain button of a label over a nine-slice, anchored at its centre, that sinks while it is pressed.
class ControlButton : public Node {
public:
    /// Either piece may be null. With `adjustBackground` the background is fitted around the label; otherwise the
    /// button takes the background's size.
    explicit ControlButton(RefPtr<Node> label = nullptr, RefPtr<NineSlice> background = nullptr,
                           bool adjustBackground = false);

    /// Either leaves the button's size as it is.
    void setLabel(RefPtr<Node> label);
    void setBackground(RefPtr<NineSlice> background);
    void setCallback(std::function<void()> callback) { m_callback = std::move(callback); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onSizeChanged() override;

private:
    void setHighlighted(bool highlighted);

    RefPtr<Node> m_label;
    RefPtr<NineSlice> m_background;
    std::function<void()> m_callback;
    bool m_highlighted = false;
};

} // namespace engine
