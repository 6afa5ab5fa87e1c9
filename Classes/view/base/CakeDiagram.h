#pragma once

#include "engine/scene/DrawNode.h"
#include "engine/ui/PictureWidget.h"

/// A pie chart, clockwise from twelve o'clock. Its slices fill a square, and a cover with a round opening makes the
/// disc.
class CakeDiagram : public engine::ui::PictureWidget {
public:
    struct InnerItem {
        engine::Color color;
        float percent = 0;
    };

    CakeDiagram();
    [[nodiscard]] static engine::RefPtr<CakeDiagram> create() { return engine::makeRef<CakeDiagram>(); }

    void loadCoverImage(const std::string& file) { loadTexture(file); }
    /// Refused when the slices would pass 100 percent, those so far counting in whole percents.
    void addItem(engine::Color color, float percent);
    void removeItem(int index);
    void setPercent(int index, float percent);
    [[nodiscard]] const std::vector<InnerItem>& getItems() const { return m_items; }
    /// Any size but a square is ignored.
    void setSize(engine::Size size);

    [[nodiscard]] std::string getDescription() const override { return "CakeDiagram"; }

protected:
    [[nodiscard]] engine::RefPtr<Widget> createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& original) override;
    void onSizeChanged() override;
    void prepareToDraw() override;

private:
    [[nodiscard]] bool hasItem(int index) const { return index >= 0 && index < std::ssize(m_items); }
    /// The slices are laid out again before the next frame is drawn.
    void markSlicesChanged() {
        m_isDirty = true;
        markChanged();
    }

    std::vector<InnerItem> m_items;
    engine::RefPtr<engine::DrawNode> m_drawNode = engine::DrawNode::create();
    bool m_isDirty = false;
};
