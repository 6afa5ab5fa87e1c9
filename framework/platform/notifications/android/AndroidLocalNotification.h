/*
 * Declares the static calls through which reminders reach Android, singly or as a batch, and the
 * one that cancels them. In a batch, the same position in each list describes one reminder.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qel {

/// The calls to the device's notification service.
class AndroidLocalNotification {
public:
    static void scheduleNotification(int64_t delay, const std::string& titleA, const std::string& titleB,
                                     const std::string& message, int id, const std::string& sound);
    /// The lists run in parallel.
    static void scheduleNotifications(const std::vector<int64_t>& delays, const std::vector<std::string>& titlesA,
                                      const std::vector<std::string>& titlesB, const std::vector<std::string>& messages,
                                      const std::vector<int>& ids, const std::string& sound);
    // Cancels all reminders, not just those of the latest series.
    static void onAppDidBecomeActive();
};

} // namespace qel
