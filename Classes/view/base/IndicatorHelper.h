#pragma once

#include "framework/widgets/modal/IndicatorLayer.h"

/// Dresses the framework's busy indicator in the game's spinning picture and a caption.
class IndicatorHelper {
public:
    /// Without a parent, an indicator that shows already stays and only loses its time-out.
    static void start(engine::Node* parent);
    static void stop() { qel::IndicatorLayer::stop(); }
    [[nodiscard]] static bool isShowing() { return qel::IndicatorLayer::isShowing(); }
    static void setLabel(const std::string& text, engine::Color color);
    static void setTimeout(float seconds) { qel::IndicatorLayer::setTimeout(seconds); }
    static void cancelTimeout() { setTimeout(0); }
    static void addStopListener(const void* owner, qel::WEventDispatcher::Callback callback, int priority) {
        qel::IndicatorLayer::addStopListener(owner, std::move(callback), priority);
    }
};
