#include "monetisation/Glimmerjay.h"

#include "monetisation/GJAnalyticsManager.h"

#include "monetisation/GJAdsManager.h"

// No mediation client yet: an advert closes at once, and a rewarded one
// counts as watched only when the manager says one is ready.
void Glimmerjay::ShowInterstitial(const std::string& eventName, std::function<void()> onComplete, bool, const std::string&) {
    GJAdsManager::Instance().currentAdSource = eventName;
    if (onComplete) onComplete();
}

void Glimmerjay::ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string&, const std::string& eventName) {
    GJAdsManager& ads = GJAdsManager::Instance();
    ads.currentAdSource = eventName;
    if (onComplete) onComplete(ads.IsRewardedVideoAvailable());
}

void Glimmerjay::LevelStart(const LevelAnalyticsInfo& level, int) {
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->OnLevelStarted(level);
}
