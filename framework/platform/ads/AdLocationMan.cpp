#include "framework/platform/ads/AdLocationMan.h"

#include "framework/core/streams/JsonText.h"
#include "framework/core/util/Random.h"

#include <algorithm>
#include <utility>

namespace qel {

void AdLocationMan::init(const AdLocationConfig& config) {
    m_adLocation = config.adLocation;
    m_adChooseAlgo = config.adChooseAlgo;
    for (const auto& [platform, text] : config.adParams) {
        const auto rank = config.algoParams.find(platform);
        const AdMan* adapter = AdMan::getSupportedAdMan(platform);
        if (rank == config.algoParams.end() || rank->second < 1 || !adapter)
            continue;
        if (auto param = adapter->createAdParam(); decodeJson(text, *param)) {
            m_algoParams.insert(*rank);
            m_adParams[platform] = std::move(param);
        }
    }
}

const AdParam* AdLocationMan::getAdParam(int platform) const {
    const auto found = m_adParams.find(platform);
    return found == m_adParams.end() ? nullptr : found->second.get();
}

void AdLocationMan::loadAd() {
    if (m_currentAdMan)
        return;
    m_failedPlatforms.clear();
    loadFromNextNetwork();
}

void AdLocationMan::showAd() {
    if (AdMan* adapter = std::exchange(m_currentAdMan, nullptr))
        adapter->showAd(m_adLocation, paramOf(*adapter));
}

bool AdLocationMan::hasRewardedVideo() const {
    const auto* adapter = dynamic_cast<const RewardedVideoMan*>(m_currentAdMan);
    return adapter && adapter->hasRewardedVideo(m_adLocation, paramOf(*adapter));
}

void AdLocationMan::onFinishLoadAd(bool success, AdMan& adapter) {
    if (&adapter != m_currentAdMan)
        return;
    if (success)
        return announce(AdLocationLoadAdSuccessEvent(m_adLocation, &adapter, paramOf(adapter)));

    m_failedPlatforms.insert(adapter.getAdPlatform());
    if (!loadFromNextNetwork())
        announce(AdLocationLoadAdFailedEvent(m_adLocation));
}

void AdLocationMan::onCompleteRewardedVideo(const AdMan& adapter, int amount) {
    announce(AdLocationCompleteRewardedVideoEvent(m_adLocation, paramOf(adapter), amount));
}

AdMan* AdLocationMan::chooseAdMan() const {
    switch (m_adChooseAlgo) {
    case AdLocationConfig::kChooseByPriority: return AdMan::getSupportedAdMan(chooseAdPlatformByPriority());
    case AdLocationConfig::kChooseByWeight: return AdMan::getSupportedAdMan(chooseAdPlatformByWeight());
    default: return nullptr;
    }
}

int AdLocationMan::chooseAdPlatformByPriority() const {
    const auto priorities = untriedPlatforms();
    const auto best = std::ranges::max_element(priorities, {}, [](const auto& entry) { return entry.second; });
    return best == priorities.end() ? kNoPlatform : best->first;
}

int AdLocationMan::chooseAdPlatformByWeight() const {
    const auto weights = untriedPlatforms();
    return weights.empty() ? kNoPlatform : Random::i32RandomUniformSelect(weights)->first;
}

std::map<int, uint32_t> AdLocationMan::untriedPlatforms() const {
    std::map<int, uint32_t> platforms(m_algoParams.begin(), m_algoParams.end());
    for (const int platform : m_failedPlatforms)
        platforms.erase(platform);
    return platforms;
}

bool AdLocationMan::loadFromNextNetwork() {
    AdMan* adapter = m_currentAdMan = chooseAdMan();
    if (adapter)
        adapter->loadAd(m_adLocation, paramOf(*adapter));
    return adapter != nullptr;
}

void AdLocationMan::announce(WEvent&& event) {
    m_dispatcher.dispatchEvent(event);
    AdMan::_ed->dispatchEvent(event);
}

} // namespace qel
