/*
 * Passes rating requests to the Android rater once init has set the shared switch. No method here
 * turns the switch off again.
 */
#include "framework/platform/device/RateHelper.h"

#include "engine/base/Immortal.h"
#include "engine/base/Renewable.h"
#include "framework/platform/device/android/AndroidRateHelper.h"

namespace qel {

RateHelper& RateHelper::getInstance() {
    static engine::Renewable<RateHelper> instance;
    return *instance;
}

void RateHelper::init(int usesUntilPrompt, int eventsUntilPrompt, float daysUntilPrompt, float daysUntilRemind,
                      bool promptAtLaunch) {
    *rateEnabled = true;
    // Runs on every call, so a second init hands over the new conditions.
    AndroidRateHelper::init(usesUntilPrompt, eventsUntilPrompt, daysUntilPrompt, daysUntilRemind, promptAtLaunch);
}

// A message given before init is dropped, not remembered, so set it afterwards.
void RateHelper::setMessage(const std::string& message) {
    if (*rateEnabled)
        AndroidRateHelper::setMessage(message);
}

void RateHelper::logEvent(bool prompt) {
    if (*rateEnabled)
        AndroidRateHelper::logEvent(prompt);
}

void RateHelper::checkPrompt() {
    if (*rateEnabled)
        AndroidRateHelper::checkPrompt();
}

void RateHelper::enablePreviewMode() {
    if (*rateEnabled)
        AndroidRateHelper::enablePreviewMode();
}

} // namespace qel
