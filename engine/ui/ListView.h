#pragma once

#include "engine/ui/ScrollView.h"

namespace engine::ui {

/// A scroll view that lines its items up from the top or the left. It is laid out again after every change.
class ListView : public ScrollView {
public:
    /// Where an item lies across the list. A gravity along the list's own axis counts as Left or Top.
    enum class Gravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };
    /// Began as a finger comes down on an item; Ended when that was a tap, before the click.
    enum class Selection { Began, Ended };
    using SelectionListener = std::function<void(ListView* sender, Selection event)>;
    static constexpr int kNoItem = -1;

    ListView() { getInnerContainer().setSkipsChildrenOutOfSight(true); }
    [[nodiscard]] static RefPtr<ListView> create() { return makeRef<ListView>(); }

    [[nodiscard]] int getItemCount() const { return static_cast<int>(m_items.size()); }
    /// Null for an index out of range.
    [[nodiscard]] Widget* getItem(int index) const;
    /// The index of the item that is or holds that node, or kNoItem.
    [[nodiscard]] int getIndex(const Node* node) const;

    /// An index out of range stands for the nearer end.
    void insertItem(RefPtr<Widget> item, int index);
    void pushBackItem(RefPtr<Widget> item) { insertItem(std::move(item), getItemCount()); }
    void removeItem(int index) { removeChild(getItem(index)); }
    void removeAllItems();

    /// The widget that default items are clones of.
    void setItemModel(RefPtr<Widget> model) { m_model = std::move(model); }
    /// Gives the new item; null without a model.
    Widget* insertDefaultItem(int index);
    Widget* pushBackDefaultItem() { return insertDefaultItem(getItemCount()); }

    void setGravity(Gravity gravity);
    void setItemsMargin(float margin);
    /// The room before the first item and after the last.
    void setPadding(float padding);

    /// The present index of the item that was touched last, or kNoItem.
    [[nodiscard]] int getCurSelectedIndex() const { return getIndex(m_selected); }
    void setSelectionListener(SelectionListener listener) { m_selectionListener = std::move(listener); }

    using Node::addChild;
    /// A widget becomes the last item.
    void addChild(RefPtr<Node> child) override;
    [[nodiscard]] std::vector<Widget*> getChildWidgets() const override { return m_items; }
    [[nodiscard]] std::string getDescription() const override { return "ListView"; }

protected:
    [[nodiscard]] RefPtr<Widget> createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& original) override;
    void layOutContent() override;
    [[nodiscard]] Size getInnerArea() const override { return getContentSize(); }
    void onContentRemoved(Node& child) override;
    void beginGesture(Widget& touched, const Touch& touch) override;
    void endGesture(bool isClick) override;

private:
    /// How much of the room beside an item lies to its left, or above it.
    [[nodiscard]] float getShareAcross() const;
    void reportSelection(Selection event);

    std::vector<Widget*> m_items;
    RefPtr<Widget> m_model;
    Widget* m_selected = nullptr;
    SelectionListener m_selectionListener;
    Gravity m_gravity = Gravity::Left;
    float m_itemsMargin = 0;
    float m_padding = 0;
    bool m_touchedAnItem = false;
};

} // namespace engine::ui
