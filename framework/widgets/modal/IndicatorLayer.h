#pragma once

#include "engine/scene/Label.h"
#include "framework/core/events/WEventDispatcher.h"
#include "framework/widgets/modal/ModalLayer.h"

namespace qel {

inline constexpr std::string_view kEventTypeIndicatorStop = "kEventTypeIndicatorStop";

/// The framework's modal busy indicator. There is one at most.
class IndicatorLayer : public ModalLayer {
public:
    IndicatorLayer() : ModalLayer(false, false) {}
    ~IndicatorLayer() override;

    /// Replaces the current indicator by one in `parent`, or in the running scene for null. Either node may be null.
    static void start(engine::RefPtr<Node> icon, engine::RefPtr<Node> spinner, Node* parent, bool rotate,
                      engine::Color color);
    static void stop();
    [[nodiscard]] static bool isShowing() { return _currentIndicator != nullptr; }
    static void setLabel(const engine::RefPtr<engine::Label>& label);
    /// Stops the indicator after that time; 0.01 s or less cancels the time-out.
    static void setTimeout(float seconds);
    /// The listener hears the next stop only, however that comes about.
    static void addStopListener(const void* owner, WEventDispatcher::Callback callback, int priority);

    void onExit() override;

protected:
    virtual void init(engine::RefPtr<Node> icon, engine::RefPtr<Node> spinner, bool rotate, engine::Color color);

private:
    static void announceStop();

    static inline IndicatorLayer* _currentIndicator = nullptr;
    static inline WEventDispatcher _stopEd;
};

/// Turns a node once a second.
[[nodiscard]] engine::ActionPtr spinForever();

} // namespace qel
