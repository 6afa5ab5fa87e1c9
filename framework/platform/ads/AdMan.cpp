/*
 * Holds the shared registry of adapters and location managers and routes calls between them.
 * Requests such as loadAd and showAd go by location id to an AdLocationMan, and results reported
 * for an adapter return by the same id. Adapters must be in _supportedAdMans before locations are
 * configured.
 */
#include "framework/platform/ads/AdMan.h"

#include "framework/platform/ads/AdLocationMan.h"

namespace qel {

engine::Renewable<std::map<int, AdMan*>> AdMan::_supportedAdMans;
engine::Renewable<WEventDispatcher> AdMan::_ed;
engine::Renewable<std::map<int, std::unique_ptr<AdLocationMan>>> AdMan::_locationMans;

// The check comes first so that no second AdLocationMan is built for a known location. The map
// owns the managers; callers of getAdLocationMan get a borrowed pointer.
void AdMan::addAdLocationConfig(const AdLocationConfig& config) {
    if (!_locationMans->contains(config.adLocation))
        _locationMans->emplace(config.adLocation, std::make_unique<AdLocationMan>(config));
}

AdLocationMan* AdMan::getAdLocationMan(int location) {
    const auto found = _locationMans->find(location);
    return found == _locationMans->end() ? nullptr : found->second.get();
}

// Adds to the given set without clearing it.
void AdMan::getSupportedAdLocations(std::set<int>& locations) {
    for (const auto& [location, manager] : *_locationMans)
        locations.insert(location);
}

void AdMan::loadAd(int location) {
    if (AdLocationMan* manager = getAdLocationMan(location))
        manager->loadAd();
}

void AdMan::showAd(int location) {
    if (AdLocationMan* manager = getAdLocationMan(location))
        manager->showAd();
}

bool AdMan::hasRewardedVideo(int location) {
    const AdLocationMan* manager = getAdLocationMan(location);
    return manager && manager->hasRewardedVideo();
}

// The adapter is dereferenced for a known location, so it must not be null.
void AdMan::onFinishLoadAd(bool success, int location, AdMan* adapter) {
    if (AdLocationMan* manager = getAdLocationMan(location))
        manager->onFinishLoadAd(success, *adapter);
}

void AdMan::onCompleteRewardedVideo(int location, AdMan* adapter, int amount) {
    if (AdLocationMan* manager = getAdLocationMan(location))
        manager->onCompleteRewardedVideo(*adapter, amount);
}

// Null for a platform that was not registered.
AdMan* AdMan::getSupportedAdMan(int platform) {
    const auto found = _supportedAdMans->find(platform);
    return found == _supportedAdMans->end() ? nullptr : found->second;
}

void AdMan::getSupportedAdPlatforms(std::set<int>& platforms) {
    for (const auto& [platform, adapter] : *_supportedAdMans)
        platforms.insert(platform);
}

void AdMan::setAdPlatformConfig(int platform, const AdPlatformConfig* config) {
    if (AdMan* adapter = getSupportedAdMan(platform))
        adapter->setAdPlatformConfig(config);
}

} // namespace qel
