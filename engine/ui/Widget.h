#pragma once

#include "engine/base/Immortal.h"
#include "engine/scene/Node.h"
#include "engine/ui/Placement.h"

namespace engine::ui {

class ScrollView;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A node of a screen: it follows its parent's size, can be pressed and cloned, and passes its colour and opacity on.
class Widget : public Node {
public:
    using ClickListener = std::function<void(Widget* sender)>;
    using TouchListener = std::function<void(Widget* sender, TouchPhase phase)>;

    Widget();
    ~Widget() override;
    [[nodiscard]] static RefPtr<Widget> create() { return makeRef<Widget>(); }

    // The tree

    using Node::addChild;
    void addChild(RefPtr<Node> child) override;
    /// For a scroll view those of its inner area, for a list its rows from first to last.
    [[nodiscard]] virtual std::vector<Widget*> getChildWidgets() const;
    /// The widget at a slash-separated path of names below this one; null when a step is missing or there is none.
    [[nodiscard]] Widget* findByPath(std::string_view path) const;
    /// Searches depth first, beginning with this widget.
    [[nodiscard]] Widget* findByTag(int tag);

    /// The widget at that path if it is a T; else null, with a log line.
    template <typename T = Widget>
    [[nodiscard]] T* find(std::string_view path) const {
        T* widget = dynamic_cast<T*>(findByPath(path));
        if (!widget)
            logMissing(path);
        return widget;
    }

    /// The same, but a missing widget is replaced by one that never shows, so the caller needs no check.
    template <typename T = Widget>
    [[nodiscard]] T& get(std::string_view path) const {
        if (T* widget = find<T>(path))
            return *widget;
        static Immortal<RefPtr<T>> s_spare(T::create());
        return **s_spare;
    }

    /// A copy with names, listeners and all child widgets, but without actions, timers and other nodes.
    [[nodiscard]] RefPtr<Widget> clone() const;
    [[nodiscard]] virtual std::string getDescription() const { return "Widget"; }

    // Place and size

    void setPlacement(const Placement& placement);
    /// Along an axis on which these two change something, the placement no longer holds.
    void setPosition(Vec2 position) override;
    /// A side of 0 is left to the widget's picture or text.
    void setContentSize(Size size) override;
    void setWidth(float width);
    void setHeight(float height);
    /// Makes a widget that has a size of its own, that of a text or an unsliced picture, take it.
    void setIgnoreContentSize(bool ignore);
    /// Places this widget and all below it. Adding and resizing widgets does so by itself.
    void doLayout();

    // Touches

    /// A widget that is not bright looks disabled, but can still be touched.
    [[nodiscard]] bool isBright() const { return m_bright; }
    void setBright(bool bright);
    /// Bright and touchable.
    [[nodiscard]] bool isEnabled() const { return m_bright && isTouchEnabled(); }
    void setEnabled(bool enabled);
    /// Whether a finger is down on the widget.
    [[nodiscard]] bool isPressed() const { return m_pressed; }

    /// Either replaces the listener before it and makes a bright widget touchable.
    void setClickListener(ClickListener listener);
    /// A touch ends as cancelled when it is let go outside the widget, or when it begins to scroll.
    void setTouchListener(TouchListener listener);
    /// The touch that the listener is told about.
    [[nodiscard]] const Touch& getTouch() const { return m_touch; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

    // What a script asks

    /// The text that the player reads on this widget, if it has any.
    [[nodiscard]] virtual std::string getVisibleText() const { return {}; }
    /// Makes the scroll views around the widget jump so that it shows.
    void scrollIntoView();
    /// The file that this widget is the root of; empty for every other widget.
    [[nodiscard]] const std::string& getLayoutFile() const { return m_layoutFile; }
    void setLayoutFile(std::string file) { m_layoutFile = std::move(file); }

protected:
    [[nodiscard]] virtual RefPtr<Widget> createCloneInstance() const { return create(); }
    /// Copies what a subclass adds; `original` is of the same class.
    virtual void copySpecialProperties(const Widget& /*original*/) {}

    /// The size to take for the one that was given, whose sides are 0 where they were not.
    [[nodiscard]] virtual Size fitSize(Size given) { return given; }
    /// To be called when `fitSize` would answer differently.
    void updateSize();
    [[nodiscard]] bool ignoresContentSize() const { return m_ignoreContentSize; }
    /// The size that the children's placements refer to.
    [[nodiscard]] virtual Size getChildArea() const { return getContentSize(); }
    virtual void onChildResized() {}

    /// The widget has been pressed or let go, or its brightness has changed.
    virtual void onStateChanged() {}
    /// Runs before the click listener.
    virtual void onClicked() {}

private:
    friend class ListView;

    /// Along one axis, what code has taken out of the placement's hands.
    struct Overrides {
        bool position = false;
        bool extent = false;
    };

    [[nodiscard]] Size getParentArea() const;
    void place();
    void updatePosition();
    /// From now on a list says where the widget goes.
    void prepareForList();
    /// Keeps whatever distance code has moved the widget from its former slot.
    void moveToSlot(Vec2 slot);
    void setPressed(bool pressed);
    void report(TouchPhase phase);
    void finishTouch(const Touch& touch, bool released);
    void logMissing(std::string_view path) const;

    Placement m_placement;
    Overrides m_horizontalOverrides;
    Overrides m_verticalOverrides;
    Size m_givenSize;
    Vec2 m_slot;
    std::string m_layoutFile;
    ClickListener m_clickListener;
    TouchListener m_touchListener;
    Touch m_touch;
    /// The scroll views that follow the running touch, innermost first.
    std::vector<RefPtr<ScrollView>> m_scrollViews;
    /// The running touch can still become a click.
    bool m_tracking = false;
    bool m_pressed = false;
    bool m_bright = true;
    bool m_ignoreContentSize = false;
};

} // namespace engine::ui
