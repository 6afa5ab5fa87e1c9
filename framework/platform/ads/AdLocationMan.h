#pragma once

#include "framework/platform/ads/AdLocationEvents.h"
#include "framework/platform/ads/AdMan.h"

namespace qel {

/// Fills one place in the game with ads: picks a network, falls back to the next when it has none, and shows what
/// loaded.
class AdLocationMan {
public:
    explicit AdLocationMan(const AdLocationConfig& config) { init(config); }

    /// Raises the events of AdLocationEvents.h, before `AdMan::_ed` does.
    [[nodiscard]] WEventDispatcher& dispatcher() { return m_dispatcher; }
    [[nodiscard]] const AdParam* getAdParam(int platform) const;

    /// Does nothing while an ad is loading or waits to be shown.
    void loadAd();
    void showAd();
    [[nodiscard]] bool hasRewardedVideo() const;

    void onFinishLoadAd(bool success, AdMan& adapter);
    void onCompleteRewardedVideo(const AdMan& adapter, int amount);

private:
    static constexpr int kNoPlatform = 0;

    void init(const AdLocationConfig& config);
    [[nodiscard]] AdMan* chooseAdMan() const;
    [[nodiscard]] int chooseAdPlatformByPriority() const;
    [[nodiscard]] int chooseAdPlatformByWeight() const;
    [[nodiscard]] std::map<int, uint32_t> untriedPlatforms() const;
    [[nodiscard]] const AdParam* paramOf(const AdMan& adapter) const { return getAdParam(adapter.getAdPlatform()); }
    bool loadFromNextNetwork();
    void announce(WEvent&& event);

    WEventDispatcher m_dispatcher;
    int m_adLocation = 0;
    int m_adChooseAlgo = 0;
    std::map<int, int> m_algoParams;
    std::map<int, std::unique_ptr<const AdParam>> m_adParams;
    /// The adapter of the ad that is loading or loaded; null while the location is idle.
    AdMan* m_currentAdMan = nullptr;
    std::set<int> m_failedPlatforms;
};

} // namespace qel
