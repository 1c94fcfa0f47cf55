/*
 * Declares the advert component and the state it shares with the rest of the game. Its
 * collaborators are plain pointers and function objects filled in from outside, and other code
 * reaches it through Instance(). Work goes in through the public request and show methods,
 * outcomes arrive in the private notification handlers, and the show methods take callbacks for
 * the caller. GJAnalyticsManager also reads some of the public state directly, so that state is
 * part of the contract.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"

namespace platform {
// Forward declarations are enough because this header uses these types through pointers and
// references. A source that calls their methods must include the full headers, as
// GJAnalyticsManager.cpp does for IAdMediation.
class IAdMediation;
class MainThreadQueue;
class Preferences;
struct AdInfo;
} // namespace platform
class IRemoteValues;
class PlayerData;

// The one component that talks to the ad-mediation client: loads and shows
// interstitial, rewarded and banner adverts, decides whether an interstitial
// may show now, counts what was shown, retries failed loads with a growing
// delay, switches the banner between its two units and reports every step.
class GJAdsManager : public engine::Component {
public:
    // These strings are storage keys, so changing one leaves the count saved under the old key
    // unread.
    static constexpr const char* REWARDED_VIDEO_WATCHED_COUNT_PREF = "pref_video_watched_cnt";
    static constexpr const char* INTERSTITIAL_WATCHED_COUNT_PREF = "pref_interstitial_watched_cnt";
    static constexpr float REQUEST_HIGH_QUALITY_BANNER_TIMER = 10.0f;

    // Null while no manager is registered, so callers that cannot be sure of one go through
    // Instance(), which returns a reference.
    static inline GJAdsManager* instance = nullptr;
    // The live manager, or an idle one that never has an advert ready.
    static GJAdsManager& Instance();

    // Set by whoever builds the scene.
    platform::IAdMediation* mediation = nullptr;
    platform::MainThreadQueue* mainThread = nullptr;
    platform::Preferences* preferences = nullptr;
    PlayerData* playerData = nullptr;
    const IRemoteValues* remote = nullptr;
    std::function<bool(int level_id)> isLevelSolved;
    // The level runtime's physics pause around an interstitial, and its banner request.
    std::function<void()> pauseLevel, resumeLevel, showBannerAd;
    // Returns double, like the two start times below, so that subtracting them does not lose
    // precision to float.
    std::function<double()> unscaledTime;

    std::function<void()> InterstitialComplete;
    std::function<void(bool)> RVComplete;
    bool bannerIsRequested = false;
    // An empty optional means no unit at all, which an empty string could not tell apart from a
    // blank id.
    std::optional<std::string> interstitialID;
    std::optional<std::string> rewardedID;
    // Each format has its own attempt count, so the counts can grow and be cleared independently.
    int retryAttempt = 0;
    int retryAttemptRV = 0;
    int retryAttemptBanner = 0;
    std::string rvSource;
    std::string interstitialSource;
    bool rvRewarded = false;
    int countForAdCooldown = 0;
    int levelAdCooldownCount = 0;
    bool isFirstAd = false;
    double startShowBannerTime = 0.0;
    float currentHQRequestTimer = 0.0f;
    bool checkHighQualityBanner = false;
    std::string currentBannerId;
    // GJAnalyticsManager::CheckAppFrameRate reads this flag, the rewarded one and currentAdSource
    // to label its frame-rate samples. A flag left set after the advert closes would label
    // ordinary play as advert time.
    bool IsInterstitialVisible = false;
    bool IsRVAdsVisible = false;
    double startShowInterstitialTime = 0.0;
    std::string currentAdSource;

    GJAdsManager();

    void RequestInterstitial();
    void RequestRV();
    void RequestBanner();
    void RequestBannerTest();
    void HideBanner();
    bool CanShowInterstitial();
    bool canShowInterstitialForLevelCompleted();
    void AdCountToShowAds();
    void LevelCompleteAdsCounter();
    void CheckAdFirstCount();
    bool IsSdkInterstitialAvailable() const;
    bool IsRewardedVideoAvailableSdk() const;
    bool IsRewardedVideoAvailable() const { return IsRewardedVideoAvailableSdk(); }
    int GetRewardedVideoWatchedCount() const;
    int GetInterstitialWatchedCount() const;
    void ShowInterstitial(const std::string& placement, std::function<void()> callback, bool ignoreConditions,
                          const std::string& source);
    void ShowRewardedVideo(std::function<void(bool)> callback, const std::string& source, const std::string& placement);
    void DidAcceptGDPR();
    void DidDeclineGDPR();
    // Clears the run's state (tests).
    void Reset();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Gate(const char* name, const char* counterKey, int counter, bool needsAtLeastN);
    int Remote(const char* key) const;
    int PrefInt(const char* key) const;
    void AddToPref(const char* key);
    bool NoAds() const;
    double Now() const;
    // The request is taken by value, so it can be kept until a later retry after the caller has
    // returned.
    void Retry(const char* name, int attempt, std::function<void()> request);
    void Enqueue(const std::string& name, const std::string& type, const std::string& id);
    void Monetize(const std::string& eventType, const std::string& adType, const std::string& reason,
                  const std::string& source);
    void LoadRewardedAd();
    void CompleteInterstitial();
    void CompleteRewarded(bool rewarded);
    void ShowRewardedAd(const std::string& placement);
    void InitializeBannerAds();
    void StartHQTimer();
    void OnAdRevenuePaidEvent(const platform::AdInfo& info, const std::string& adType, const std::string& source);
    void Listen();
    // Notifications.
    void OnLoaded(const std::string& unit, const platform::AdInfo& info);
    // The handlers from here on get the advert unit as a string, and that is what tells one
    // format's notification from another's.
    void OnLoadFailed(const std::string& unit, const std::string& error);
    void OnDisplayed(const std::string& unit);
    void OnDisplayFailed(const std::string& unit, const std::string& error);
    void OnClicked(const std::string& unit);
    void OnHidden(const std::string& unit);
    void OnReward(const std::string& unit);
    void OnRevenue(const std::string& unit, const platform::AdInfo& info);

    bool listening_ = false;
};
