/*
 * Forwards the game's advert, consent and level-start calls to the managers that do the work.
 * Advert calls go to the GJAdsManager singleton, while analytics and consent-region calls go
 * through instance pointers and are dropped when those are null.
 */
#include "monetisation/Glimmerjay.h"

#include "monetisation/GJAdsManager.h"
#include "monetisation/GJAnalyticsManager.h"
#include "monetisation/GJGDPRManager.h"
#include "platform/services/IAdMediation.h"

bool Glimmerjay::IsInterstitialAvailable() { return GJAdsManager::Instance().IsSdkInterstitialAvailable(); }

void Glimmerjay::ShowInterstitial(const std::string& placement, std::function<void()> onComplete, bool,
                                  const std::string& source) {
    // Always passes false, so a caller's true has no effect on the manager's own conditions.
    GJAdsManager::Instance().ShowInterstitial(placement, std::move(onComplete), false, source);
}

bool Glimmerjay::IsRewardedVideoAvailable() { return GJAdsManager::Instance().IsRewardedVideoAvailable(); }

void Glimmerjay::ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& source,
                                   const std::string& placement) {
    GJAdsManager::Instance().ShowRewardedVideo(std::move(onComplete), source, placement);
}

void Glimmerjay::ShowBanner(const std::function<void(float)>&) { GJAdsManager::Instance().RequestBanner(); }
void Glimmerjay::HideBanner() { GJAdsManager::Instance().HideBanner(); }

void Glimmerjay::LevelStart(const LevelAnalyticsInfo& level, int) {
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->OnLevelStarted(level);
}

void Glimmerjay::RequestGdprApplicability(const std::function<void(bool)>& callback) {
    // Without a manager the callback is never called, so callers must not wait on it.
    if (GJGDPRManager::instance) GJGDPRManager::instance->RequestGdprApplicability(callback);
}

void Glimmerjay::ShowGDPRSettings(std::function<void()> done) {
    platform::IAdMediation* mediation = GJAdsManager::Instance().mediation;
    if (!mediation) {
        // Without mediation there is no dialog to close, so done runs at once and the caller can
        // carry on.
        if (done) done();
        return;
    }
    mediation->ShowConsentDialog(std::move(done));
}
