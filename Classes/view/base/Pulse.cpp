/*
 * The running actions of a node are the only sign that it pulses, so other actions block a start
 * and are stopped too.
 */
#include "Classes/view/base/Pulse.h"

namespace {

constexpr float kSwellSeconds = 0.3f;
constexpr float kSwollenScale = 1.2f;

} // namespace

void startPulse(Node& node) {
    using engine::scaleTo;
    if (node.getRunningActionCount() != 0)
        return;
    node.setActionStep(engine::kOrnamentStep);
    node.runAction(repeatForever(sequence(scaleTo(kSwellSeconds, kSwollenScale), scaleTo(kSwellSeconds, 1))));
}

void stopPulse(Node& node) {
    node.stopAllActions();
    node.setActionStep(0);
    // Stopping midway leaves the scale between 1 and 1.2.
    node.setScale(1);
}
