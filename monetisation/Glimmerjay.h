#pragma once
#include <functional>
#include <string>

#include "store/records/LevelAnalyticsInfo.h"

// The static facade through which the game asks for adverts and consent.
// The cohort, cross-promotion, app-rater and consent-banner hooks do nothing.
class Glimmerjay {
public:
    static bool IsInterstitialAvailable();
    // `ignoreConditions` is never passed on: callers pass their gate first.
    static void ShowInterstitial(const std::string& placement, std::function<void()> onComplete,
                                 bool ignoreConditions = false, const std::string& source = {});
    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& source = {},
                                  const std::string& placement = {});
    static void ShowBanner(const std::function<void(float)>& = {});
    static void HideBanner();
    static std::string GetPlayerCohort() { return {}; }
    static void ShowCohortDebugMenu() {}
    static void ShowCrossPromo() {}
    static void HideCrossPromo() {}
    static void TryToShowAppRater() {}
    static void ShowGDPRBanner() {}
    // A level starts (restarted is not passed on); analytics pairs it with its end.
    static void LevelStart(const LevelAnalyticsInfo& level, int restarted);
    static void RequestGdprApplicability(const std::function<void(bool)>& callback);
    // The consent dialog for an existing user; `done` (may be empty) when it closes.
    static void ShowGDPRSettings(std::function<void()> done = {});
};
