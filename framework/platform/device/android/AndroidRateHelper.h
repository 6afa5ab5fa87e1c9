#pragma once

#include <string>

namespace qel {

/// The calls to the Java part's rater.
class AndroidRateHelper {
public:
    /// Also gives the rater its title, its buttons and the link to the store.
    static void init(int usesUntilPrompt, int eventsUntilPrompt, float daysUntilPrompt, float daysUntilRemind,
                     bool promptAtLaunch);
    static void setMessage(const std::string& message);
    static void logEvent(bool prompt);
    static void checkPrompt();
    static void enablePreviewMode();
};

} // namespace qel
