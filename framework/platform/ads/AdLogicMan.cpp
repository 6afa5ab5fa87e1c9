/*
 * Switches ads on and off as level, purchases and play state change, and times when they appear.
 * Changes of that state are stored first and then judged by checkEnableAd, and enableAd acts only
 * when the answer differs from before. A show passes from showAd to doShowAd, which either waits
 * on a timer or has AdMan show the ad and load the next. Rewarded videos keep their own flag and
 * interval timer beside this. setConfig has to run first, because ads stay off without a policy.
 */
#include "framework/platform/ads/AdLogicMan.h"

#include "engine/app/Scheduler.h"
#include "framework/core/util/Random.h"
#include "framework/platform/ads/AdLocationMan.h"

#include <algorithm>

namespace qel {
namespace {

constexpr std::string_view kScheduleTimer = "AdLogicMan::scheduleAd";
constexpr std::string_view kDelayedShowTimer = "AdLogicMan::scheduleDelayShowAd";
constexpr std::string_view kRewardedVideoTimer = "AdLogicMan::scheduleRewardedVideoInterval";
constexpr std::string_view kPreloadTimer = "AdLogicMan::preloadAd";

constexpr float kPreloadSeconds = 10;
// maxDelayWhenShowAd is counted in these steps, so 20 steps make a wait of 2 seconds.
constexpr float kSecondsPerDelayStep = 0.1f;

engine::Scheduler& scheduler() {
    return engine::Scheduler::getInstance();
}

int drawSeconds(const ScheduleAdInterval& interval) {
    if (interval.minInterval >= interval.maxInterval)
        return interval.minInterval;
    // Subtracts in 64 bits because the distance between two ints can exceed an int: from -1 to
    // 2147483647 it is 2147483648, which still fits in uint32_t.
    const auto span = static_cast<uint32_t>(int64_t{interval.maxInterval} - interval.minInterval);
    return static_cast<int>(int64_t{interval.minInterval} + Random::i32RandomUniform(span));
}

} // namespace

AdLogicMan& AdLogicMan::getInstance() {
    static engine::Renewable<AdLogicMan> instance;
    return *instance;
}

void AdLogicMan::setConfig(const AdLogicConfig& config) {
    if (m_configSet)
        return;
    m_configSet = true;
    m_config = config;
    // Without a manager for the location the flag stays false, and neither the schedule nor the
    // show on return to the foreground ever runs.
    if (AdLocationMan* location = AdMan::getAdLocationMan(config.scheduleAdLocation)) {
        m_hasScheduleLocation = true;
        location->dispatcher().addEventListener(kEventTypeAdLocationLoadAdSuccess, this,
                                                &AdLogicMan::onScheduleAdLoadedSuccess);
    }
    preloadAd();
}

void AdLogicMan::onLaunch() {
    enableAd(false);
}

void AdLogicMan::onFinishLoading(int level, int64_t purchased) {
    m_playerLevel = level;
    m_purchasedVirtualCurrency = purchased;
    // Level and purchases are stored above because checkEnableAd reads them. With showAdWhenLaunch
    // off, ads stay off until a later purchase, level-up or change of play state has them judged
    // again.
    if (m_config.showAdWhenLaunch)
        checkEnableAd();
    else
        enableAd(false);
    startRewardedVideos();
    preloadAd();
    // Retries locations whose load failed or whose ad was used up; those that are loading or hold
    // an ad ignore the call.
    scheduler().schedule(this, kPreloadTimer, kPreloadSeconds, [this] { preloadAd(); });
}

void AdLogicMan::onPurchase(int64_t purchased) {
    m_purchasedVirtualCurrency = purchased;
    checkEnableAd();
}

void AdLogicMan::onLevelUp(int level) {
    m_playerLevel = level;
    checkEnableAd();
}

void AdLogicMan::onEnterPlaying() {
    m_playing = true;
    checkEnableAd();
}

void AdLogicMan::onExitPlaying() {
    m_playing = false;
    checkEnableAd();
}

void AdLogicMan::onAppEnterForeground() {
    // Calls doShowAd directly, so this show leaves the stage and the timer of the schedule alone.
    // It is always delayed, by at least one step.
    if (m_adEnabled && m_hasScheduleLocation && m_config.showAdWhenEnterForeground)
        doShowAd(m_config.scheduleAdLocation, true, false);
}

void AdLogicMan::loadAd(int location) {
    AdMan::loadAd(location);
}

void AdLogicMan::showAd(int location, bool force, bool noDelay) {
    if (!m_adEnabled && !force)
        return;
    if (location == kRewardedVideoLocation) {
        if (!AdMan::hasRewardedVideo(location))
            return;
        // The interval starts when the video is requested, not when it ends. It is restarted
        // before the event, so with an interval of 1 second or more, listeners already find
        // isRewardedVideoReady false.
        scheduleRewardedVideoInterval(m_config.rewardedVideoInterval);
        dispatchEvent(kEventTypeWatchRewardedVideo);
    }
    // Any show at this location counts as a scheduled one, whoever asked for it: it may move the
    // stage on and restarts the timer, so that the next scheduled ad keeps its distance.
    if (m_hasScheduleLocation && location == m_config.scheduleAdLocation)
        advanceScheduleStage();
    doShowAd(location, false, noDelay);
}

// Despite the name, the answer can change: reaching enableAdAtLevel lifts the level rule. Both
// limits are inclusive: with a level limit of 5, level 5 gets ads, and with a currency limit of
// 100, a total of 100 ends them. A currency limit of 0 or less switches that rule off.
bool AdLogicMan::isAdPermanentDisabled() const {
    const int64_t adFreeAt = m_config.purchaseVirtualCurrencyToDisableAd;
    return !m_configSet || m_playerLevel < m_config.enableAdAtLevel ||
           (adFreeAt > 0 && m_purchasedVirtualCurrency >= adFreeAt);
}

bool AdLogicMan::isAdLocationEnabled(int location) const {
    return m_adEnabled && AdMan::getAdLocationMan(location);
}

bool AdLogicMan::isRewardedVideoReady() const {
    return m_rewardedVideoEnabled && AdMan::hasRewardedVideo(kRewardedVideoLocation);
}

void AdLogicMan::checkEnableAd() {
    enableAd(!isAdPermanentDisabled() && !isAdTemporaryDisabled());
}

void AdLogicMan::enableAd(bool on) {
    // Without this check, each level-up or purchase would restart the schedule and its waiting
    // time.
    if (on == m_adEnabled)
        return;
    m_adEnabled = on;
    if (m_hasScheduleLocation) {
        if (on)
            AdMan::loadAd(m_config.scheduleAdLocation);
        scheduleAd(on);
    }
    if (on)
        preloadAd();
    else
        scheduleDelayShowAd(false, 0, 0);
}

// Does not look at m_adEnabled, so ads are loaded even while they may not be shown. The rewarded
// location is taken out of the set because it is loaded only when there is a reward to give.
void AdLogicMan::preloadAd() {
    std::set<int> locations;
    AdMan::getSupportedAdLocations(locations);
    locations.erase(kRewardedVideoLocation);
    for (const int location : locations)
        AdMan::loadAd(location);
    if (m_config.rewardedVideoReward > 0)
        AdMan::loadAd(kRewardedVideoLocation);
}

void AdLogicMan::doShowAd(int location, bool alwaysDelay, bool noDelay) {
    const int maxSteps = m_config.maxDelayWhenShowAd;
    if (!noDelay && (maxSteps > 0 || alwaysDelay)) {
        // With a maximum of 0 and alwaysDelay set, steps is 1 and the show waits 0.1 seconds.
        const uint64_t steps = maxSteps > 1 ? Random::i64RandomUniform(1, static_cast<uint64_t>(maxSteps)) : 1;
        return scheduleDelayShowAd(true, location, static_cast<float>(steps) * kSecondsPerDelayStep);
    }
    // Show comes before load, since a location whose ad still waits to be shown ignores a load.
    AdMan::showAd(location);
    AdMan::loadAd(location);
}

// All delayed shows share one timer, so a second one only postpones the first.
void AdLogicMan::scheduleDelayShowAd(bool on, int location, float delay) {
    // The callback passes noDelay as true; otherwise doShowAd could schedule yet another wait
    // instead of showing.
    if (on)
        scheduler().scheduleOnce(this, kDelayedShowTimer, delay, [this, location] { doShowAd(location, false, true); });
    else
        scheduler().unschedule(this, kDelayedShowTimer);
}

int AdLogicMan::getScheduleAdInterval() const {
    const auto& stages = m_config.scheduleAdIntervals;
    if (stages.empty())
        return 0;
    // Stages past the end of the list keep using its last entry: with 3 entries, stage 5 gives
    // min(5, 2) = 2.
    const auto& options = stages[std::min(static_cast<size_t>(m_scheduleStage), stages.size() - 1)];
    if (options.empty())
        return 0;

    // One weight per option in the same order, so the selected index fits options.
    std::vector<uint32_t> weights;
    for (const ScheduleAdInterval& option : options)
        weights.push_back(static_cast<uint32_t>(option.prob));
    return drawSeconds(options[Random::i32RandomUniformSelect(weights)]);
}

void AdLogicMan::scheduleAd(bool on) {
    const int seconds = on ? getScheduleAdInterval() : 0;
    // Covers both switching off and a stage without an interval.
    if (seconds < 1)
        return scheduler().unschedule(this, kScheduleTimer);
    // Goes through showAd rather than doShowAd, so that advanceScheduleStage runs and draws a new
    // interval after each show.
    scheduler().schedule(this, kScheduleTimer, static_cast<float>(seconds),
                         [this] { showAd(m_config.scheduleAdLocation, false, false); });
}

// Each loaded ad allows one step. From stage 0 with nothing loaded, a show stays at 0; a load sets
// m_unlockedStage to 1, the next show moves to stage 1, and a further show without a load stays
// there.
void AdLogicMan::advanceScheduleStage() {
    if (m_scheduleStage < m_unlockedStage)
        ++m_scheduleStage;
    if (m_adEnabled)
        scheduleAd(true);
}

void AdLogicMan::onScheduleAdLoadedSuccess() {
    m_unlockedStage = m_scheduleStage + 1;
}

void AdLogicMan::startRewardedVideos() {
    AdLocationMan* location = AdMan::getAdLocationMan(kRewardedVideoLocation);
    if (!location)
        return;
    // The event needs both a loaded video and an expired interval. This listener covers a video
    // that loads last, offerRewardedVideo an interval that ends last.
    location->dispatcher().addEventListener(kEventTypeAdLocationLoadAdSuccess, this, [this] {
        if (m_rewardedVideoEnabled)
            dispatchEvent(kEventTypeEnableRewardedVideo);
    });
    location->dispatcher().addEventListener(kEventTypeAdLocationCompleteRewardedVideo, this,
                                            [this] { dispatchEvent(kEventTypeCompleteRewardedVideo); });
    scheduleRewardedVideoInterval(m_config.rewardedVideoLaunchDelay);
}

void AdLogicMan::scheduleRewardedVideoInterval(int seconds) {
    m_rewardedVideoEnabled = false;
    // Without a reward the flag stays false, so isRewardedVideoReady never becomes true.
    if (m_config.rewardedVideoReward <= 0)
        return;
    if (seconds < 1)
        return offerRewardedVideo();
    scheduler().scheduleOnce(this, kRewardedVideoTimer, static_cast<float>(seconds), [this] { offerRewardedVideo(); });
}

void AdLogicMan::offerRewardedVideo() {
    m_rewardedVideoEnabled = true;
    if (isRewardedVideoReady())
        dispatchEvent(kEventTypeEnableRewardedVideo);
}

} // namespace qel
