#pragma once
#include <functional>
#include <string>

#include "store/records/LevelAnalyticsInfo.h"

// The static facade through which the game starts adverts.
class Glimmerjay {
public:
    static void HideCrossPromo() {}
    // A level starts (restarted: 1 after a restart); analytics pairs it with its end.
    static void LevelStart(const LevelAnalyticsInfo& level, int restarted);
    static void ShowInterstitial(const std::string& eventName, std::function<void()> onComplete,
                                 bool ignoreConditions = false, const std::string& tag = {});
    static void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& tag = {},
                                  const std::string& eventName = {});
    static std::string GetPlayerCohort() { return {}; }
};
