#pragma once

#include "Classes/view/base/UIBase.h"

/// The one busy indicator. It swallows touches from the moment it is up, but appears only half a second into its
/// time-out. It neither dims its parent nor stops looping sounds, and dialogs can be shown on it.
class UILoading : public UIScreen<UILoading> {
public:
    UILoading();
    ~UILoading() override;

    /// The current indicator, with its time-out cleared; else a new one on `parent`, or on the running scene for null.
    /// Null when it cannot be built.
    static UILoading* show(Node* parent);
    [[nodiscard]] static bool isShowing() { return _current_layer != nullptr; }
    [[nodiscard]] static UILoading* getCurrent() { return _current_layer; }

    void setLabel(const std::string& text, Color color = engine::kWhite);
    /// Makes the indicator stop by itself after that time.
    void setTimeout(float seconds) { _timeout = _time_left = seconds; }
    void cancelTimeout() { setTimeout(0); }
    void setStopHandler(std::function<void()> handler) { _stop_handler = std::move(handler); }
    /// While this is off, the indicator does not appear.
    void setShowEnabled(bool enabled) { _show_enabled = enabled; }
    /// Runs the stop handler and removes the indicator.
    void stop();

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float seconds) override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    bool onWheel(const engine::Wheel&) override { return true; }

private:
    bool doInit() override;
    void spin(float seconds);
    void resign();

    static inline UILoading* _current_layer = nullptr;

    RefPtr<engine::LayerColor> _dim_layer;
    ui::ImageView* _circle = nullptr;
    ui::Text* _label = nullptr;
    float _angle = 0;
    float _angle_acc = 0;
    float _time_left = 0;
    float _timeout = 0;
    std::function<void()> _stop_handler;
    bool _show_enabled = true;
};
