#pragma once

#include "Classes/logic/events/EventMan.h"
#include "Classes/logic/text/Localize.h"
#include "Classes/view/base/ActionPresets.h"
#include "Classes/view/base/EngineNames.h"
#include "Classes/view/base/PanelId.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Renewable.h"
#include "engine/scene/Layer.h"

#include <deque>
#include <map>

namespace engine::layout {
class LayoutNode;
}

/// Whether the screen that is left goes on the Back history. A dialog cannot be rebuilt, so the hub stands for it.
enum class History { Keep, Push };

enum class MsgBoxType { Ok, OkCancel };
/// Closing the box counts as Cancel.
enum class MsgBoxResult { Ok, Cancel };
using MsgBoxCallback = std::function<void(MsgBoxResult)>;

/// The base of every screen and dialog: a layout file as a full-window layer. A screen lies directly in a scene; a
/// dialog is the child of another UIBase, which it dims. Classes derive from it through UIScreen.
///
/// Wherever an operation takes a handler, that is a member function of the screen or a lambda, and it may leave out
/// its parameters.
class UIBase : public engine::Layer {
public:
    static constexpr int kScreenTag = 1029;
    static constexpr int kToastTag = 2057;
    static constexpr float kRequestTimeout = 30;

    explicit UIBase(std::string layoutFile, PanelId panelID = PanelId::None);
    ~UIBase() override;

    /// Loads the layout and lets the screen build itself; false when the layout cannot be used.
    [[nodiscard]] bool init();

    /// A screen's override begins with this one...
    void onEnterTransitionDidFinish() override;
    /// ...and ends with this one, which also drops what the screen listens to.
    void onExit() override;

    virtual void doDark(bool dark);
    /// Closes this dialog. "ImageView_Back/Button_Close" is bound to it.
    virtual void onBtnClose(Ref* sender);

    // Widgets

    [[nodiscard]] ui::Widget& getRootWidget() const { return *m_rootWidget; }
    /// Null when there is no such widget.
    [[nodiscard]] ui::Widget* getControlByPath(std::string_view path) const;
    [[nodiscard]] static ui::Widget* getControlByPath(const ui::Widget* from, std::string_view path);
    [[nodiscard]] ui::Widget* getControlByTag(int tag) const;

    /// The widget at a path. A missing one is logged and replaced by one that never shows.
    template <typename T = ui::Widget>
    [[nodiscard]] T& get(std::string_view path) const {
        return m_rootWidget->get<T>(path);
    }

    // Dialogs

    /// Null is ignored.
    void showDialog(RefPtr<UIBase> dialog, bool onlyIfFocused = false);
    void hideDialog(UIBase* dialog) { removeChild(dialog); }
    /// No dialog is open on this screen, and no busy indicator.
    [[nodiscard]] bool haveFocus() const { return findDialog<UIBase>() == nullptr; }
    /// The open dialogs, without the busy indicator.
    [[nodiscard]] int getChildPanelCount() const;
    /// The screen that this dialog is open on, or null.
    [[nodiscard]] UIBase* getParentScreen() const { return dynamic_cast<UIBase*>(getParent()); }

    /// The first open dialog of that class, or null.
    template <typename Dialog>
    [[nodiscard]] Dialog* findDialog() const {
        for (Node* child : getChildren()) {
            if (auto* dialog = dynamic_cast<Dialog*>(child))
                return dialog;
        }
        return nullptr;
    }

    void showMsgBox(std::string text, MsgBoxType type = MsgBoxType::Ok) { openMsgBox(std::move(text), type, {}); }
    /// The handler takes the MsgBoxResult.
    template <typename Handler>
    void showMsgBox(std::string text, MsgBoxType type, Handler handler) {
        openMsgBox(std::move(text), type, toCallback<MsgBoxResult>(std::move(handler)));
    }

    /// Blocks input at once, and shows the caption if it is still there after half a second.
    void startIndicator(const std::string& text, float timeoutSeconds = kRequestTimeout,
                        std::function<void()> stopHandler = {});
    static void stopIndicator();
    /// Shows a toast.
    void showHints(const std::string& text);

    // Navigation

    /// Replaces the running scene by one that holds `next`. Only a screen's first switch counts.
    void switchTo(RefPtr<UIBase> next, Transition transition, History history = History::Keep);
    /// Switches to the last screen of the history, or to the hub when that is empty.
    void goBack(Transition transition);
    [[nodiscard]] bool isSwitching() const { return m_isSwitching; }
    [[nodiscard]] PanelId getPanelID() const { return m_panelID; }
    /// Takes the last id off the history; None when that is empty.
    static PanelId getLastPanel();
    static void popLastPanel();

    // Sounds and timelines

    /// A loop that is playing is not started again; every loop stops when any screen or dialog leaves.
    static void playSound(const std::string& file, bool loop = false);
    static void stopLoopSound(const std::string& file);
    static void stopAllLoopSounds();
    /// Shows this dialog with a preset and the sound of a dialog.
    void popUp(Preset preset);

    void playAction(std::string_view name, std::function<void()> done = {});
    void stopAction(std::string_view name);

protected:
    /// Binds the widgets; the result is not used.
    virtual bool doInit() = 0;
    /// Moves widgets for the window's height, before `doInit`.
    virtual void onAdjustLayout() {}
    /// Registers the widgets to translate, before anything else.
    virtual void onLocalize() {}

    [[nodiscard]] static Size getWinSize();

    /// Points a member at the widget that `get` gives, so it is never null afterwards.
    template <typename T>
    void bindWidget(T*& member, std::string_view path) const {
        member = &get<T>(path);
    }

    /// Points a plain pointer or a RefPtr at the widget if it exists and is of that class.
    template <typename Pointer>
    void DDX_Control(Pointer& out, std::string_view path) const {
        if (auto* widget = dynamic_cast<std::remove_reference_t<decltype(*out)>*>(getControlByPath(path)))
            out = widget;
    }

    /// Replaces a text field by an edit box of the same name; `out` stays as it is when there is no such field.
    void DDX_EditBox(ui::EditBox*& out, std::string_view path, const std::string& backgroundImage,
                     engine::Rect capInsets = {});

    /// Takes a widget out of the layout, to be cloned.
    [[nodiscard]] RefPtr<ui::Widget> takeTemplate(std::string_view path);
    void setText(std::string_view path, std::string text) { get<ui::Text>(path).setString(std::move(text)); }

    /// The handler takes the sender, as a Ref* or a ui::Widget*.
    template <typename Handler>
    void onClick(ui::Widget& widget, Handler handler) {
        widget.setClickListener(toCallback<ui::Widget*>(std::move(handler)));
    }
    template <typename Handler>
    void onClick(std::string_view path, Handler handler) {
        onClick(get(path), std::move(handler));
    }

    /// Listens to a game event until the screen leaves. The handler takes a reference to the event's class.
    template <typename Handler>
    void listen(std::string_view type, Handler handler) {
        listen(EventMan::getInstance(), type, std::move(handler));
    }
    /// The same on another dispatcher, which must outlive the screen's time in the scene.
    template <typename Handler>
    void listen(qel::WEventDispatcher& dispatcher, std::string_view type, Handler handler) {
        auto* owner = ownerOf(handler);
        dispatcher.addEventListener(type, owner, std::move(handler));
        m_subscriptions.emplace_back(&dispatcher, owner);
    }

    void stopListening();

    /// A handler as a function, for the listeners that have no shortcut here.
    template <typename... Arguments, typename Handler>
    [[nodiscard]] std::function<void(Arguments...)> toCallback(Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return toCallback<Arguments...>(std::bind_front(handler, ownerOf(handler)));
        else if constexpr (std::is_invocable_v<Handler&, Arguments...>)
            return handler;
        else
            return [handler = std::move(handler)](Arguments...) mutable { handler(); };
    }

    /// The widget's text, title or placeholder is taken as a key and translated.
    void addWidgetToLocalizeList(std::string_view path, bool ignoreContentSize = false);
    void addWidgetToLocalizeList(ui::Widget* widget, bool ignoreContentSize = false);
    /// The same for several paths below a widget; the empty `parent` is the root.
    void addWidgetsToLocalizeList(std::string_view parent, std::initializer_list<std::string_view> paths,
                                  bool ignoreContentSize = false);
    /// The same for every text in a widget, but for the blanks and zeros that stand where numbers will.
    void addTextsToLocalizeList(ui::Widget& widget);
    /// Asks `onLocalize` for widgets and translates them.
    void localize();

    /// A key's text, with its "%d" and "%s" filled.
    template <typename... Arguments>
    [[nodiscard]] static std::string localize(const std::string& key, const Arguments&... arguments) {
        return ::localize(key, arguments...);
    }

    /// The ad policy counts this screen as play.
    bool m_isPlaying = false;
    /// This screen is a match board.
    bool m_isMatch = false;

private:
    struct WidgetLocalize {
        ui::Widget* widget = nullptr;
        bool ignoreContentSize = false;
    };

    /// This screen, as the class that a member function belongs to.
    template <typename Function, typename Class>
    Class* ownerOf(Function Class::*) {
        return static_cast<Class*>(this);
    }
    template <typename Lambda>
    UIBase* ownerOf(const Lambda&) {
        return this;
    }

    void openMsgBox(std::string text, MsgBoxType type, MsgBoxCallback callback);

    static inline engine::Renewable<std::deque<PanelId>> m_FromStack;
    static inline engine::Renewable<std::map<std::string, engine::AudioEngine::EffectId>> m_loopAudioMap;

    PanelId m_panelID;
    bool m_isSwitching = false;
    std::string m_layoutFile;
    engine::layout::LayoutNode* m_layout = nullptr;
    ui::Widget* m_rootWidget = nullptr;
    std::vector<WidgetLocalize> m_localizeList;
    std::vector<std::pair<qel::WEventDispatcher*, const void*>> m_subscriptions;
};

/// Gives a screen class its `create`: `class UIChat : public UIScreen<UIChat>`, or `UIScreen<UIGameWin,
/// UIGameOverBase>`.
template <typename Self, typename Base = UIBase>
class UIScreen : public Base {
public:
    using Base::Base;

    /// Takes what the constructor takes; null when the screen cannot be built.
    template <typename... Arguments>
    [[nodiscard]] static RefPtr<Self> create(Arguments&&... arguments) {
        auto screen = engine::makeRef<Self>(std::forward<Arguments>(arguments)...);
        return screen->UIBase::init() ? screen : nullptr;
    }
};
