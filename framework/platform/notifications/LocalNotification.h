#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qel {

/// Reminders that the device shows even when the game is not running. Delays are seconds from now.
class LocalNotification {
public:
    static void scheduleAndroidNotification(int64_t delay, const std::string& titleA, const std::string& titleB,
                                            const std::string& message, int id, const std::string& sound);
    /// Does nothing on Android.
    static void scheduleIOSNotification(int64_t /*delay*/, const std::string& /*message*/,
                                        const std::string& /*action*/, int /*id*/, const std::string& /*sound*/) {}

    /// Schedules four reminders a day, from `firstDelay` on for today and 30 more days; `withFirst` adds one at
    /// `firstDelay` itself. Each has a random one of the messages and the next id. Without messages there is no series.
    static void scheduleNotifications(int64_t firstDelay, bool withFirst, const std::vector<std::string>& messages,
                                      const std::string& extra, int firstId, const std::string& sound);

    /// Cancels every reminder.
    static void onAppDidBecomeActive();
};

} // namespace qel
