/*
 * Keeps a player's values in memory behind plain getters, with setters and level operations as the
 * way to change them. The constructor takes the preferences and the services, AttachStore supplies
 * the object that answers level questions, and Init is a separate step. Getters return the private
 * members directly and touch no storage. A group of public fields and events sits beside them, so
 * callers can change the running level state or listen for changes without going through a method.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "platform/Preferences.h"
#include "store/meta/StoreServices.h"

// Forward declarations are enough here because the class uses both types through pointers and
// references only. Code that calls into them needs their full definitions.
class IPlayerDataStore;
struct Level;

// The player's balances, progress markers and meta-game states, each kept in
// the preferences and written the moment it is set.
class PlayerData {
public:
    using ChangeEvent = engine::Event<>;

    // Number of tutorial step values (NONE, Step0..Step14, Last).
    static constexpr int kFtueStepCount = 17;
    // The step that marks the tutorial done.
    static constexpr int kLastFtueStep = 15;
    // A stored step as it is read back: -1 (none) to 15 (done).
    static int ClampFtueLevel(int value);

    // Keeps a reference to prefs, so the preferences must outlive this object. The services are
    // taken by value and may be left out, which gives a default StoreServices.
    explicit PlayerData(platform::Preferences& prefs, StoreServices services = {});

    // The store answers the level questions of EnterNewLevel and LevelCompleted.
    void AttachStore(IPlayerDataStore* store) { store_ = store; }
    // Separate from construction, so the owner can attach the store between the two.
    void Init();

    // Plain fields: some callers change them in memory only.
    int score = 0;
    // Shared by both EnterNewLevel overloads' callers and anyone else holding the object, since
    // the field is public. Assigning it directly runs no other code.
    int level_id = 0;
    int next_level_id = 0;
    int recent_daily_level_id = 0;
    int recent_insane_level_id = 0;
    // The last level's solve could not be stored; the level-complete step then
    // stores nothing either. Cleared when a level is entered.
    bool savingFailed = false;
    std::vector<int> collectedCoins;
    int collectedValue = 0;
    bool IsSolutionFtueDisplayed = false;

    // These events carry no value, so a listener has to read the matching getter, such as Coins()
    // or Stars(), to learn the new state.
    ChangeEvent ChangeCoins;
    ChangeEvent ChangeStars;
    ChangeEvent UpdateSolutions;
    ChangeEvent WarnCoins;
    ChangeEvent ChangeSkin;
    ChangeEvent WarnStars;
    engine::Event<int> OnCaveUnlocked;
    engine::Event<int, int> OnHappinessMeterChanged;
    // The text arrives by reference. A listener that needs it after the call must take its own
    // copy.
    engine::Event<const std::string&> OnFurnitureJsonChanged;

    int Solutions() const { return solutions_; }
    void SetSolutions(int value);
    bool no_ads() const { return noAds_; }
    void set_no_ads(bool value);
    int Coins() const { return coins_; }
    void SetCoins(int value);
    int Stars() const { return stars_; }
    void SetStars(int value);
    int FtueLevel() const { return ftueLevel_; }
    void SetFtueLevel(int value);
    int TaskRewardCollected() const { return taskRewardCollected_; }
    void SetTaskRewardCollected(int value);
    // Returns a reference to the member, as the other text getters do. A later change shows
    // through it, so copy the text if the old value must survive a set.
    const std::string& ActiveTasksData() const { return activeTasksData_; }
    void SetActiveTasksData(std::string_view value);
    const std::string& TaskRewardsStatus() const { return taskRewardsStatus_; }
    void SetTaskRewardsStatus(std::string_view value);
    // No setter takes a value for this one. SetFastForwardLastUsedToCurrentLevel has no parameter,
    // so the level has to come from the object's own state.
    int GetFastForwardLastUsedInLevel() const { return fastForwardLastUsedInLevel_; }
    int TaskPanelMeterValue() const { return taskPanelMeterValue_; }
    void SetTaskPanelMeterValue(int value);
    bool IsTaskSystemUnlocked() const { return taskSystemUnlocked_; }
    void SetIsTaskSystemUnlocked(bool value);
    bool IsDailyRewardUnlocked() const { return dailyRewardUnlocked_; }
    void SetIsDailyRewardUnlocked(bool value);
    int LastLevelCellTappedId() const { return lastLevelCellTappedId_; }
    void SetLastLevelCellTappedId(int value);
    const std::string& DailyLoginRewardProgress() const { return dailyLoginRewardProgress_; }
    void SetDailyLoginRewardProgress(std::string_view value);
    bool LastLoginFailed() const { return lastLoginFailed_; }
    void SetLastLoginFailed(bool value);
    int CavesUnlocked() const { return cavesUnlocked_; }
    void SetCavesUnlocked(int value);
    int HappinessMeterValue() const { return happinessMeterValue_; }
    void SetHappinessMeterValue(int value);
    const std::string& Furnituredetails() const { return furnituredetails_; }
    void SetFurnituredetails(std::string_view value);
    bool ShowStats() const { return showStats_; }
    void SetShowStats(bool value);
    int DayThreshold() const { return dayThreshold_; }
    void SetDayThreshold(int value);
    const std::string& AppVersion() const { return appVersion_; }
    void SetAppVersion(std::string_view value);
    int CoinsTotal() const { return coinsTotal_; }
    void SetCoinsTotal(int value);
    bool IsCaveMetaDelay() const { return caveMetaDelay_; }
    void SetIsCaveMetaDelay(bool value);
    int DaysSinceInstall() const { return daysSinceInstall_; }
    void SetDaysSinceInstall(int value);
    bool DisplayFirstDailyInterstitial() const { return firstDailyInterstitial_; }
    void SetDisplayFirstDailyInterstitial(bool value);
    bool IsStarsFtueDisplayed() const { return starsFtueDisplayed_; }
    void SetIsStarsFtueDisplayed(bool value);
    int TotalLevelAttempts() const { return totalLevelAttempts_; }
    void SetTotalLevelAttempts(int value);

    void LevelSolved();
    void SetScore(int value);
    void EnterNewLevel(const Level& level);
    // Changes level_id and nothing else: EnterNewLevel(7) leaves savingFailed, score and the
    // collected coins as they were and does not consult the store.
    void EnterNewLevel(int levelId) { level_id = levelId; }
    void LevelCompleted(const Level& level);
    void CollectGold(int index, int value);
    void SetFastForwardLastUsedToCurrentLevel();
    void SetLastUnlockedLevelId(int levelId);
    void DidPurchaseNoAds(bool purchased);
    // Wipes every preference of the app, not only the player's.
    void ResetScoreAndClearPrefs();

private:
    void StoreInt(std::string_view key, int value);
    // Flags share the integer storage: true is written as 1 and false as 0, so a flag's key must
    // be read back as an integer.
    void StoreFlag(std::string_view key, bool value) { StoreInt(key, value ? 1 : 0); }
    void StoreText(std::string_view key, std::string_view value);
    bool ReadFlag(std::string_view key, bool fallback) const;
    // Takes no fallback, unlike ReadFlag, so a caller cannot choose the result for an absent key
    // here.
    bool ReadNonZeroFlag(std::string_view key) const;
    void ReportScore();
    bool IsUnsolvedRow(int levelId) const;

    // A reference member also means that one PlayerData cannot be assigned to another.
    platform::Preferences& prefs_;
    StoreServices services_;
    // Not owned. Null until AttachStore is called, and AttachStore(nullptr) detaches it again.
    IPlayerDataStore* store_ = nullptr;

    int solutions_ = 0;
    bool noAds_ = false;
    int coins_ = 0;
    int stars_ = 0;
    // Starts at 0, which is Step0 and not NONE. With NONE at -1, Step0 to Step14 at 0 to 14 and
    // Last at 15, the 17 values of kFtueStepCount are covered.
    int ftueLevel_ = 0;
    int taskRewardCollected_ = 0;
    std::string activeTasksData_;
    std::string taskRewardsStatus_;
    int fastForwardLastUsedInLevel_ = 0;
    int taskPanelMeterValue_ = 0;
    bool taskSystemUnlocked_ = false;
    bool dailyRewardUnlocked_ = false;
    int lastLevelCellTappedId_ = 0;
    std::string dailyLoginRewardProgress_;
    bool lastLoginFailed_ = false;
    int cavesUnlocked_ = 0;
    int happinessMeterValue_ = 0;
    std::string furnituredetails_;
    bool showStats_ = false;
    int dayThreshold_ = 0;
    std::string appVersion_;
    int coinsTotal_ = 0;
    bool caveMetaDelay_ = false;
    int daysSinceInstall_ = 0;
    // The one flag in this class that starts as true, so a missing preference needs true as its
    // fallback to keep the same meaning.
    bool firstDailyInterstitial_ = true;
    bool starsFtueDisplayed_ = false;
    int totalLevelAttempts_ = 0;
};
