#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/RewardVO.h"
#include "engine/Component.h"
#include "platform/services/AnalyticsParameter.h"
#include "store/records/LevelAnalyticsInfo.h"

namespace platform {
class IAnalyticsClient;
class IAttributionClient;
class ICrashReporter;
class IPushMessaging;
struct AdInfo;
class Preferences;
} // namespace platform
class LocalDB;
class PlayerData;
class PushMessageHandler;
class ServerConnection;

// The outside clients the hub reports to; any may be missing.
struct AnalyticsClients {
    platform::IAnalyticsClient* analytics = nullptr;
    platform::ICrashReporter* crash = nullptr;
    platform::IAttributionClient* attribution = nullptr;
    platform::IPushMessaging* push = nullptr;
};

// The one place through which the game reports what the player does: the
// analytics service (only once the service family is activated), the
// attribution client, the crash reporter and the server's event log.
class GJAnalyticsManager : public engine::Component {
public:
    using Parameters = std::vector<platform::AnalyticsParameter>;

    static inline GJAnalyticsManager* instance = nullptr;
    static constexpr float FPS_CHECK_FREQUENCY = 30.0f;

    GJAnalyticsManager();
    ~GJAnalyticsManager() override;

    // Set by whoever builds the hub.
    std::string prefix;
    AnalyticsClients clients;
    LocalDB* localDB = nullptr;
    PlayerData* playerData = nullptr;
    platform::Preferences* preferences = nullptr;
    ServerConnection* server = nullptr;
    std::string appVersion;
    // Device local time, for install-day numbers.
    std::function<std::chrono::system_clock::time_point()> now = [] { return std::chrono::system_clock::now(); };
    // The happiness the next stage needs, from the meta game's meter.
    std::function<int()> requiredHappiness = [] { return 0; };
    // The level runtime exists: the attribution set-up waits for it.
    bool gameStarted = false;
    // The level-complete view's reward multiplier of the fortune wheel.
    int levelCompleteMultiplier = 1;

    // Infrastructure.
    void fireServiceLogEvent(std::string_view eventName, const platform::AnalyticsParameter* eventParam = nullptr,
                             const Parameters* eventParamters = nullptr, std::string_view parameterName = {},
                             std::string_view parameterValue = {});
    void fireAttributionEvent(std::string_view eventName);
    void LogCustomEvent(std::string_view name);
    void LogCustomEvent(std::string_view name, std::string_view paramName, int paramValue);
    void LogCustomEvent(std::string_view name, std::string_view paramName, std::string_view paramValue);
    void LogToDB(std::string_view eventName, const std::map<std::string, std::string>* eventProperties = nullptr);
    void ScreenViewed(const std::string& screenName);
    void SetUserID(const std::string& user_id);
    void CheckNewDay();
    bool IsInstallDate();
    bool HasADefaultSkipButton() const { return true; }
    bool ShallSendUserToCave() const;
    void ResetSendUserToCave();
    void OnAdEventsFired(const std::string& name, const std::string& type, const std::string& id,
                         const std::string& source = {}, const std::string& reason = {}, int rewardedCoins = 0);
    void PushSentEvent(const std::string& message);
    void PushOpenedEvent(const std::string& message);
    const std::string& CurrentScreen() const { return currentScreen; }
    Parameters& EventParamsArray() { return arr_eventParams; }
    PushMessageHandler* pushHandler() const { return pushMessageHandler.get(); }
    // The crash reporter's log and errors, while the service family is active.
    void CrashLog(std::string_view line);
    void CrashException(std::string_view message);
    // One analytics-service event with a list of parameters.
    void LogEvent(std::string_view eventName, const Parameters& parameters = {});
    int Day() const { return day; }
    bool LevelIsStarted() const { return levelStarted; }

    // Level play.
    void OnLevelStarted(const LevelAnalyticsInfo& levelInfo);
    void LevelReached(int unique_level_number, int stage_number, int level_number_in_stage);
    void PrepareLevelCompleted(const LevelAnalyticsInfo& levelInfo, int score, float timeSpent, bool firstSolve,
                               int used_fastforward, int used_solution, int coins);
    void LevelCompletedWonCoins(int coins_obtained, bool used_wheel);
    void LevelCompleted();
    void LevelFinishedEvent(int levelId, const std::string& levelFinishSource, bool usedWheel);
    void LevelRestart(const LevelAnalyticsInfo& levelInfo, float timeSpent, int coins);
    void LevelChanged(int level_id);
    void LevelSkipped();
    void LevelSkippedToMenu();
    void AllLevelsCompleted(int levels, int totalTimeSpent);
    void LevelCompletedWonStars(int levelId, int starsEarned);
    void StageComplete(int stage_number);
    void FireMinerExitEvent();

    // Economy.
    void OnRewardClaimedEvent(const RewardVO& reward, const std::string& rewardSource,
                              const std::string& rewardSourceSpecifics);
    void SpendEvent(const std::string& spendType, int spendQuantity, int walletBalance, const std::string& rewardSource,
                    const std::string& rewardSourceSpecifics);
    void ClaimDailyReward(int day, const RewardVO& gift, const std::string& furnitureName = "none");
    void OnFurniturePurchased(int caveId, int furnitureId, const std::string& furnitureCategory, int coinsUsed,
                              int happinessPointsEarned);
    void OnFloorUnlocked(int floorUnlocked, int starUsed);
    void DidLogin(int levelsSolved, int coins);
    void CheckOut(const std::string& product, const std::string& pack_name);

    // Adverts.
    void MonetizeAdEvent(const std::string& eventType, const std::string& adType, const std::string& failedReason,
                         const std::string& source);
    void AdView();
    void AdClick();
    void AdLatencyEvent(double latency, const std::string& adUnitId);
    void DidShowInterstitialAd();
    void DidShowRewardedVideo(const std::string& rvType);
    void CheckForRewardedVideoEvents();
    void CheckForInterstitialRelatedEvents();
    void CheckFirstAdWatchedEvent();
    void CheckThirdAdWatchedEvent();
    // Advert revenue: straight to the analytics client and the attribution client.
    void AdRevenuePaid(const platform::AdInfo& info, const std::string& adType, const std::string& source);

    // Install day and app life.
    void AppLaunchedEvent();
    void checkForAppUpdate();
    void appUpdatedEvent(const std::string& oldAppVersion, const std::string& updatedAppVersion);
    void Returned_D1();
    void Returned_D3();
    void FireAppOpenEvent();
    void AppResumedEvent();
    void FireButtonTappedEvent(const std::string& uiButtonName);
    void CheckHintUsedEvent();
    void CheckLevelSkippedEvent();
    void LogFPS(float fps);
    void Invite(const std::string& description, const std::string& platform);
    void Share(const std::string& description, const std::string& platform);

    // Tutorial and tasks.
    void OnTutorialStart();
    void OnTutorialComplete();
    void TutorialDone();
    void OnTutorialStepStarted(int currFtueLevel);
    void OnTutorialStepEnd(int currFtueLevel);
    void OnTaskCompletedEvent(const std::string& task, const std::string& taskDifficulty);
    void OnTaskClaimedEvent(const std::string& task, const std::string& taskDifficulty);
    void OnTaskReplacedEvent(const std::string& previousTask, const std::string& taskType, const std::string& newTask,
                             const std::string& taskDifficulty, int previousTaskProgress, int previousTaskTarget);
    void OnTaskProgressionEvent(const std::string& task, const std::string& taskDifficulty, int currentProgress,
                                int targetProgress, const std::string& source);

    // No-adverts offer.
    void NoAdsIapPopupOpened();
    void NoAdsIapPopupClosed();
    void NoAdsIapPopupCta();

    static std::string GetFtueLvlAsString(int n);
    // Whole days from midnight of 31 October 2018 to the given local time.
    static int DayNumber(std::chrono::system_clock::time_point at);
    // Half to even, as the analytics values are rounded.
    static std::int64_t RoundHalfEven(double value);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The values every level-aware event reads, at the moment of sending.
    struct LevelContext {
        int level_id = 0;
        int stage_id = -1;
        int stage_number = -1;
        int level_number = -1;
        int max_stage = -1;
        int levels_played = 0;
        int coin_total = 0, coin_balance = 0, solution_balance = 0, happiness_balance = 0;
    };
    struct PendingLevelComplete {
        LevelAnalyticsInfo levelInfo;
        int score = 0;
        float timeSpent = 0.0f;
        bool firstSolve = false;
        int usedFastForward = 0;
        int usedSolution = 0;
        int coinsBalance = 0;
        int coinsObtained = -1;
        bool usedWheel = false;
        bool sent = false;
        int adBoosterMultiplier = 0;
    };
    // A relay that waits for its condition, then for its delay, then sends.
    struct Delayed {
        std::function<bool()> ready;
        double delay = 0.0;
        std::function<void()> send;
        double due = -1.0;
    };

    bool Active() const;
    void Direct(std::string_view name, const Parameters& parameters = {});
    void Send(std::string_view name, const Parameters& parameters);
    LevelContext Context(int notFound) const;
    int PrefInt(const char* key, int fallback) const;
    void SetPrefInt(const char* key, int value);
    bool UserIdKnown() const;
    void SendOnceOnInstallDay(const char* key);
    // Once: when either advert count has reached `count`.
    void CheckAdsWatched(int count, const char* key);
    void CheckAppFrameRate();
    void RunDelayed();
    void SetUpAttribution();

    std::string currentScreen;
    Parameters arr_eventParams;
    bool levelStarted = false;
    int day = 0;
    double fpsRecordTimer = 0.0;
    std::unique_ptr<PushMessageHandler> pushMessageHandler;
    PendingLevelComplete pending_;
    std::vector<Delayed> delayed_;
    bool attributionStarted_ = false;
    bool appOpenQueued_ = false;
};
