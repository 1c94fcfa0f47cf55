#pragma once
#include <functional>
#include <string>

// The static facade through which the game starts adverts.
class Glimmerjay {
public:
    static void HideCrossPromo() {}
    static void ShowInterstitial(const std::string& eventName, std::function<void()> onComplete,
                                 bool ignoreConditions = false, const std::string& tag = {});
    static void ShowRewardedVideo(std::function<void(bool)> onComplete, const std::string& tag = {},
                                  const std::string& eventName = {});
    static std::string GetPlayerCohort() { return {}; }
};
