#pragma once

#include "engine/base/Renewable.h"
#include "framework/core/events/WEventDispatcher.h"
#include "framework/platform/ads/AdConfig.h"

#include <cstdint>

namespace qel {

/// A rewarded video is about to be shown.
inline constexpr std::string_view kEventTypeWatchRewardedVideo = "kEventTypeWatchRewardedVideo";
/// A rewarded video is ready and may be offered.
inline constexpr std::string_view kEventTypeEnableRewardedVideo = "kEventTypeEnableRewardedVideo";
/// The player watched a rewarded video to its end.
inline constexpr std::string_view kEventTypeCompleteRewardedVideo = "kEventTypeCompleteRewardedVideo";

/// The ad policy: decides from the server's rules and the player's progress whether ads are on, and when they show.
class AdLogicMan : public WEventDispatcher {
public:
    static constexpr int kRewardedVideoLocation = 3;

    static AdLogicMan& getInstance();

    /// Only the first policy counts. Its scheduled location must have been configured before it.
    void setConfig(const AdLogicConfig& config);
    [[nodiscard]] const AdLogicConfig& getConfig() const { return m_config; }

    void onLaunch();
    /// `purchased` is all the virtual currency that the player has ever bought.
    void onFinishLoading(int level, int64_t purchased);
    void onPurchase(int64_t purchased);
    void onLevelUp(int level);
    void onEnterPlaying();
    void onExitPlaying();
    void onAppEnterForeground();

    void loadAd(int location);
    /// `force` shows the ad even while ads are off; `noDelay` leaves out the short random wait.
    void showAd(int location, bool force, bool noDelay);

    [[nodiscard]] bool isAdPermanentDisabled() const;
    [[nodiscard]] bool isAdTemporaryDisabled() const { return m_config.disableAdWhenPlaying && m_playing; }
    [[nodiscard]] bool isAdLocationEnabled(int location) const;
    [[nodiscard]] bool isRewardedVideoReady() const;

private:
    friend engine::Renewable<AdLogicMan>;

    AdLogicMan() = default;

    void checkEnableAd();
    void enableAd(bool on);
    void preloadAd();
    void doShowAd(int location, bool alwaysDelay, bool noDelay);
    void scheduleDelayShowAd(bool on, int location, float delay);

    /// 0 when the current stage offers no interval.
    [[nodiscard]] int getScheduleAdInterval() const;
    void scheduleAd(bool on);
    void advanceScheduleStage();
    void onScheduleAdLoadedSuccess();

    void startRewardedVideos();
    void scheduleRewardedVideoInterval(int seconds);
    void offerRewardedVideo();

    AdLogicConfig m_config;
    bool m_configSet = false;
    bool m_hasScheduleLocation = false;
    bool m_adEnabled = false;
    /// The pause between two rewarded videos has run out.
    bool m_rewardedVideoEnabled = false;
    int m_scheduleStage = 0;
    /// The schedule moves on to its next stage only after an ad of the present one has loaded.
    int m_unlockedStage = 0;
    int m_playerLevel = 0;
    int64_t m_purchasedVirtualCurrency = 0;
    bool m_playing = false;
};

} // namespace qel
