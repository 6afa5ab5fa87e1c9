/*
 * Builds a series of reminders as parallel lists of delays, titles, texts and ids and hands the
 * whole series to the Android bridge in one call. Each delay starts as an hour of the local day
 * and becomes a number of seconds from now. A single reminder and the cancel request pass straight
 * through to the bridge.
 */
#include "framework/platform/notifications/LocalNotification.h"

#include "framework/core/util/ClientUtils.h"
#include "framework/core/util/Random.h"
#include "framework/core/util/Time.h"
#include "framework/platform/notifications/android/AndroidLocalNotification.h"

#include <ctime>

namespace qel {
namespace {

constexpr int kReminderHours[] = {8, 12, 20, 22};
constexpr int kFollowingDays = 30;
constexpr int64_t kSecondsPerDay = 86400;
/// The least time between the first reminder and a daily one.
constexpr int64_t kGapAfterFirst = 600;

/// Negative when that hour of the local day has passed.
int64_t secondsUntilHourToday(std::time_t now, int hour) {
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = hour;
    local.tm_min = local.tm_sec = 0;
    // Lets `mktime` work out whether daylight saving applies at the target hour; the flag of the
    // current moment could be wrong by an hour on a day when the clocks change.
    local.tm_isdst = -1;
    return std::mktime(&local) - now;
}

// At 13:00 the offsets are -18000, -3600, 25200 and 32400. With a `firstDelay` of 3600 and
// `withFirst`, today's threshold is 4200, so the list starts with 3600, 25200 and 32400.
std::vector<int64_t> delaysOfSeries(int64_t firstDelay, bool withFirst) {
    const std::time_t now = Time::getTimeInSeconds();
    std::vector<int64_t> offsets;
    for (const int hour : kReminderHours)
        offsets.push_back(secondsUntilHourToday(now, hour));

    std::vector<int64_t> delays;
    if (withFirst)
        delays.push_back(firstDelay);
    const int64_t thresholdToday = withFirst ? firstDelay + kGapAfterFirst : firstDelay;
    for (int day = 0; day <= kFollowingDays; ++day) {
        for (const int64_t offset : offsets) {
            // Only today is filtered. A negative offset is still right for later days: 08:00 seen
            // from 13:00 gives 86400 - 18000 = 68400 for tomorrow, 19 hours ahead.
            if (day > 0 || offset >= thresholdToday)
                delays.push_back(day * kSecondsPerDay + offset);
        }
    }
    return delays;
}

} // namespace

void LocalNotification::scheduleAndroidNotification(int64_t delay, const std::string& titleA, const std::string& titleB,
                                                    const std::string& message, int id, const std::string& sound) {
    AndroidLocalNotification::scheduleNotification(delay, titleA, titleB, message, id, sound);
}

void LocalNotification::scheduleNotifications(int64_t firstDelay, bool withFirst,
                                              const std::vector<std::string>& messages, const std::string& /*extra*/,
                                              int firstId, const std::string& sound) {
    // The size is unsigned, so for an empty list `messages.size() - 1` below would wrap around to
    // a huge bound.
    if (messages.empty())
        return;

    const std::vector<int64_t> delays = delaysOfSeries(firstDelay, withFirst);
    const std::vector<std::string> titles(delays.size(), ClientUtils::getLocalizedAppName());
    std::vector<std::string> texts;
    std::vector<int> ids;
    for (int id = firstId; ids.size() < delays.size(); ++id) {
        texts.push_back(messages[Random::i64RandomUniform(messages.size() - 1)]);
        ids.push_back(id);
    }
    AndroidLocalNotification::scheduleNotifications(delays, titles, titles, texts, ids, sound);
}

void LocalNotification::onAppDidBecomeActive() {
    AndroidLocalNotification::onAppDidBecomeActive();
}

} // namespace qel
