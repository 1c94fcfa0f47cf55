/*
 * Offers the game one object for levels, stages, solutions, texts, feedback and player progress.
 * Calls on stored content go to query objects that exist from construction. Calls on progress pass
 * through Has and then to a part of Progress, which exists once AttachPlayerData has run; until
 * then they log an error and return a fallback. Public state such as user_id and isBetaTester is
 * read at the time of each call, so a change takes effect without rebuilding anything.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameGlobals.h"
#include "core/LevelData.h"
#include "store/DBInfo.h"
#include "store/FeedbackQueries.h"
#include "store/LevelQueries.h"
#include "store/LocalDBOptions.h"
#include "store/SolutionQueries.h"
#include "store/StageQueries.h"
#include "store/TextQueries.h"
#include "store/VersionMarks.h"
#include "store/progress/IContentLookups.h"
#include "store/progress/Progress.h"
#include "store/records/StageReleaseRules.h"

// The level store: the content file with the player file attached on one
// connection, and a second connection to the player file for its writes.
// This class is the façade; the work is done by the query classes it holds.
class LocalDB : public IContentLookups {
public:
    struct User;

    explicit LocalDB(LocalDBOptions options);
    ~LocalDB() override;
    // The query objects refer to this object's connections and the release callback captures this,
    // so a copy would still work on the original. Deleting the copy also leaves the class without
    // a move.
    LocalDB(const LocalDB&) = delete;
    LocalDB& operator=(const LocalDB&) = delete;

    // Schema name of the player file on the content connection.
    static constexpr std::string_view kPlayerSchema = "PlayerDB";

    // Both files are declared ahead of the members that use their connections, so they are built
    // first and destroyed last. Keep them above those members.
    DBInfo localDB;
    DBInfo playerDB;
    // Kept as text and turned into a number for each query that needs it; until a log-in sets it,
    // the player counts as user 0.
    std::string user_id = "0";
    std::string username;
    bool isAdmin = false;
    bool isWizard = false;
    // Has two effects: MinState drops from 2 to 1, and the flag is passed on in ReleaseRules.
    bool isBetaTester = false;
    nlohmann::json currentAlert;
    nlohmann::json currentLoginMessage;
    std::string server_url;
    bool isLoggedIn = false;
    bool isLoginFailed = false;
    // Offline mode: the log-in failed, and stays marked failed in the player's
    // data so the next sign-in pushes what was earned meanwhile.
    void LoginFailed();
    // Mirrors the administrator's unlock-all, which lifts the app-version rule.
    bool allLevelsUnlocked = false;

    // The player's data is made after the store; progress, level order and
    // balances work once it is attached (before, they log an error and answer
    // nothing). Attaching again starts over with the new player data, which
    // must outlive the store: the store detaches itself from it when it goes.
    void AttachPlayerData(PlayerData& player, IServerLink* server = nullptr, StoreServices services = {});
    // Null until player data is attached. Attaching again destroys the old object, so callers
    // should not keep this pointer across that call.
    Progress* GetProgress() { return progress_.get(); }

    // The first-stage rule's choice; the regular first stage until it has run.
    int first_stage_id() const {
        return progress_ ? progress_->firstStage.first_stage_id : GameGlobals::first_stage_id;
    }
    int first_level_id() const {
        return progress_ ? progress_->firstStage.first_level_id : GameGlobals::first_level_id;
    }
    // 0 until player data is attached; GetStages refreshes the rule before it passes this value
    // on.
    int hiddenStage() const { return progress_ ? progress_->firstStage.hiddenStage : 0; }

    // False when the content could not be opened or holds no levels; the
    // reason has been logged as an error and stays readable here.
    bool IsContentReady() const { return contentProblem_.empty(); }
    // Refers to the live member, so a later content check changes the text behind a kept
    // reference.
    const std::string& ContentProblem() const { return contentProblem_; }

    // Changed rows, or Database::kError (logged as "MySQL error: ...").
    static int ExecuteNonQuery(Database& connection, std::string_view statement, const DbParams& params = {});

    // Marks.
    bool CheckDBVersion(std::string_view name) { return marks_.CheckDBVersion(name); }
    void UpdateDBVersion(std::string_view name) { marks_.UpdateDBVersion(name); }
    std::string GetVersion(std::string_view name) { return marks_.GetVersion(name); }
    void UpdateVersion(std::string_view name, std::string_view last_change) { marks_.UpdateVersion(name, last_change); }

    // Levels.
    std::optional<Level> GetLevelForID(int level_id) override { return levels_.GetLevelForID(level_id); }
    // Gives an empty vector for an unknown id, where GetLevelForID gives an empty optional.
    std::vector<Level> GetLevelsForID(int level_id) { return levels_.GetLevelsForID(level_id); }
    int GetStageIDforLevel(int level_id) { return levels_.GetStageIDforLevel(level_id); }
    int GetDiffcultyOfLevelID(int level_id) { return levels_.GetDiffcultyOfLevelID(level_id); }
    // Static because it works from the record alone; no open file or attached player is needed.
    static LevelData GetLevelDataForLevel(const Level& level);
    std::vector<Level> GetStageLevels(int stage_id) override { return levels_.GetStageLevels(stage_id, MinState()); }
    void UpdateLevel(int level_id, int stage_id, int creator, const std::string& last_change, int state,
                     const std::string& leveldata, int difficulty, float sort_order, int uploaded) {
        levels_.UpdateLevel(level_id, stage_id, creator, last_change, state, leveldata, difficulty, sort_order,
                            uploaded);
    }
    // The level is created in the current player's name, so user_id must be set first; while it is
    // "0" the creator is stored as 0.
    void InsertNewLevel(int level_id, int stage_id, float sort_order, int state) {
        levels_.InsertNewLevel(level_id, stage_id, sort_order, state, UserIdNumber());
    }
    void UpdateLevelData(int level_id, const std::string& leveldata, int uploaded) {
        levels_.UpdateLevelData(level_id, leveldata, uploaded);
    }
    void UpdateLevelState(int level_id, int state, int uploaded) {
        levels_.UpdateLevelState(level_id, state, uploaded);
    }
    void UpdateLevelLastChange(int level_id, const std::string& last_change) {
        levels_.UpdateLevelLastChange(level_id, last_change);
    }
    // The creator arrives as text, and text without a leading number searches for creator 0.
    std::vector<Level> GetLevelsByCreator(const std::string& creator) {
        return levels_.GetLevelsByCreator(NumberOf(creator));
    }
    std::vector<Level> GetLevelsByCreatorExcludingLive(const std::string& creator) {
        return levels_.GetLevelsByCreatorExcludingLive(NumberOf(creator));
    }
    // Steps through the current player's own levels; getting level_id back means that there is no
    // further one.
    int FindNextLevelByMe(int level_id) { return levels_.FindNextLevelByMe(level_id, UserIdNumber()); }
    int FindPrevLevelByMe(int level_id) { return levels_.FindPrevLevelByMe(level_id, UserIdNumber()); }
    std::optional<Level> GetMostRecentLevelChanged() { return levels_.GetMostRecentLevelChanged(); }
    std::vector<Level> GetShowroomLevels();
    void RemoveLevelsNotLive();

    // Stages.
    std::optional<Stage> GetStageForID(int stage_id) override { return stages_.GetStageForID(stage_id); }
    int GetPickerIDforStageID(int stage_id) { return stages_.GetPickerIDforStageID(stage_id); }
    void UpdateStage(int stage_id, const std::string& title, const std::string& last_change, int state, int theme_index,
                     const std::string& stagedata, int required_score_to_unlock, float sort_order, int picker_id) {
        stages_.UpdateStage(stage_id, title, last_change, state, theme_index, stagedata, required_score_to_unlock,
                            sort_order, picker_id);
    }
    // Not a plain read: with player data attached it first runs the first-stage rule, which may
    // change first_stage_id, first_level_id and hiddenStage.
    std::vector<Stage> GetStages(int picker_id) override;
    std::optional<Stage> GetMostRecentStageChanged() { return stages_.GetMostRecentStageChanged(); }
    // Returned by value with the time of the call, so a kept copy goes stale when the flags or the
    // clock move on.
    StageReleaseRules ReleaseRules() const;
    bool IsReleased(const Stage& stage) override { return stage.IsReleased(true, ReleaseRules()); }
    bool NeedToUpdateAppVersion(const Stage& stage) override { return stage.NeedToUpdateAppVersion(ReleaseRules()); }
    int SecondsTilRelease(const Stage& stage) const { return stage.SecondsTilRelease(true, ReleaseRules()); }
    // The app is below the store's version ("app_store_version"; empty counts as "1.0").
    bool IsUpdateAvailable(std::string_view app_store_version) const;
    // The numbers match LevelState, where 1 is InReview and 2 is Live, and must change with it.
    // Queries use the value as a lower bound on state, so beta testers also get levels under
    // review.
    int MinState() override { return isBetaTester ? 1 : 2; }

    // Solutions.
    std::optional<LevelSolution> GetLevelSolution(int level_id) { return solutions_.GetLevelSolution(level_id); }
    LevelSolution GetOrCreateSolution(int level_id);
    bool UpdateSolution(int level_id, const std::string& solution, const std::string& last_change, int uploaded) {
        return solutions_.UpdateSolution(level_id, solution, last_change, uploaded);
    }
    void DeleteSolution(int level_id) { solutions_.DeleteSolution(level_id); }
    std::optional<LevelSolution> GetMostRecentLevelSolutionChanged() {
        return solutions_.GetMostRecentLevelSolutionChanged();
    }

    // Texts, products, settings.
    std::optional<Localization> GetLocalizationForKey(std::string_view key) {
        return texts_.GetLocalizationForKey(key);
    }
    std::optional<Product> GetProduct(std::string_view pack_name) { return texts_.GetProduct(pack_name); }
    void UpdateLocalization(std::string_view key, std::string_view language, std::string_view val) {
        texts_.UpdateLocalization(key, language, val);
    }
    std::string GetAppConfigString(std::string_view prop) { return texts_.GetAppConfigString(prop); }
    int GetAppConfigInt(std::string_view prop, int defaultValue) { return texts_.GetAppConfigInt(prop, defaultValue); }
    float GetAppConfigFloat(std::string_view prop, float defaultValue) {
        return texts_.GetAppConfigFloat(prop, defaultValue);
    }

    // Level feedback (player file).
    std::optional<LevelFeedback> GetLevelFeedbackForID(int id) { return feedback_.GetLevelFeedbackForID(id); }
    // Passes the player's own id so that comments the player wrote do not count as unread.
    bool HasUnreadFeedback(int level_id) { return feedback_.HasUnreadFeedback(level_id, UserIdNumber()); }
    void SetFeedbackIsRead(int level_id) { feedback_.SetFeedbackIsRead(level_id); }
    void UpdateLevelFeedback(int id, int user_id, int level_id, const std::string& comment, const std::string& date,
                             const std::string& username) {
        feedback_.UpdateLevelFeedback(id, user_id, level_id, comment, date, username);
    }

    // Statistics rows and totals (player file).
    std::optional<LevelStats> GetLevelStats(int level_id) {
        // Has must be tested first because progress_ is null before attaching. __func__ puts this
        // method's name in the log, giving "LocalDB.GetLevelStats: no player data attached yet",
        // so renaming a method changes its message.
        return Has(__func__) ? progress_->stats.Find(level_id) : std::nullopt;
    }
    LevelStats GetOrCreateLevelStats(int level_id) {
        // The fallback is a default-made row that is not written to the player file.
        return Has(__func__) ? progress_->stats.GetOrCreate(level_id) : LevelStats{};
    }
    // The && stops at a failed Has, so progress_ is not touched while null; false can therefore
    // mean unsolved or nothing attached.
    bool IsLevelSolved(int level_id) { return Has(__func__) && progress_->unlocks.IsLevelSolved(level_id); }
    int GetNumberOfSolvedLevels(int picker_id) {
        // The fallback 0 looks like a real count; a caller that must tell them apart can test
        // GetProgress().
        return Has(__func__) ? progress_->totals.GetNumberOfSolvedLevels(picker_id) : 0;
    }
    std::optional<LevelStats> GetFirstLevelStatsOfStage(int stageNumber) {
        return Has(__func__) ? progress_->totals.GetFirstLevelStatsOfStage(stageNumber) : std::nullopt;
    }
    std::optional<LevelStats> GetLastLevelStatsOfStage(int stageNumber) {
        return Has(__func__) ? progress_->totals.GetLastLevelStatsOfStage(stageNumber) : std::nullopt;
    }
    // Same name as the lookup by level id, but other arguments: GetLevelStats(7) asks for level id
    // 7, GetLevelStats(2, 3) for the stage and level with those numbers.
    std::optional<LevelStats> GetLevelStats(int stageNumber, int levelNumber) {
        return Has(__func__) ? progress_->totals.GetLevelStats(stageNumber, levelNumber) : std::nullopt;
    }
    int GetTotalTimeSpent() { return Has(__func__) ? progress_->totals.GetTotalTimeSpent() : 0; }
    int GetTotalLevelsAttempted() { return Has(__func__) ? progress_->totals.GetTotalLevelsAttempted() : 0; }
    // The negated Has makes true the fallback, the reverse of IsLevelSolved and DidSolveLevel.
    bool IsSolutionUsedByPlayer() { return !Has(__func__) || progress_->totals.IsSolutionUsedByPlayer(); }

    // Solving and unlocking.
    bool DidSolveLevel(int level_id, const std::vector<int>& goldList) {
        return Has(__func__) && progress_->play.DidSolveLevel(level_id, goldList);
    }
    void AddTimeSpent(int level_id, float timeSpent) {
        if (Has(__func__)) progress_->play.AddTimeSpent(level_id, timeSpent);
    }
    void DidRestartLevel(int level_id) {
        if (Has(__func__)) progress_->play.DidRestartLevel(level_id);
    }
    void UnlockLevel(int level_id, bool upload) {
        if (Has(__func__)) progress_->unlocks.UnlockLevel(level_id, upload);
    }
    void UnlockSolution(int level_id) {
        if (Has(__func__)) progress_->unlocks.UnlockSolution(level_id);
    }
    // Without player data a stage counts as locked, so a caller that trusts this answer does not
    // open one too early.
    bool IsStageLocked(int stage_id) { return !Has(__func__) || progress_->locks.IsStageLocked(stage_id); }
    // The fallback is -1, so callers should not use the result as a stage id or count without
    // testing it.
    int UnlockStage(int stage_id) { return Has(__func__) ? progress_->stages.UnlockStage(stage_id) : -1; }
    void UnlockStages(int id) {
        if (Has(__func__)) progress_->stages.UnlockStages(id);
    }
    void CheckUnlockStages() {
        if (Has(__func__)) progress_->stages.CheckUnlockStages();
    }
    void UnlockFirstStage() {
        // Inside this guard progress_ exists, so first_stage_id() reads the rule's value, not the
        // GameGlobals one.
        if (Has(__func__)) progress_->stages.UnlockFirstStage(first_stage_id());
    }
    void updateStageFirstLevel() {
        if (Has(__func__)) progress_->firstStage.updateStageFirstLevel();
    }

    // Uploads of statistics rows.
    void UploadLevelStats(LevelStats lvl, bool important) {
        // lvl is this method's own copy, so changes made to it during the upload do not reach the
        // caller's row.
        if (Has(__func__)) progress_->uploader.UploadLevelStats(lvl, important);
    }
    void CheckLevelStatsToUpload(bool isImportant) {
        if (Has(__func__)) progress_->uploader.CheckLevelStatsToUpload(isImportant);
    }
    void UpdateLvlRestart(int lvlId) {
        if (Has(__func__)) progress_->uploader.UpdateLvlRestart(lvlId);
    }

    // Developer tools.
    void SolveLevel(int level_id, bool upload) {
        if (Has(__func__)) progress_->unlocks.SolveLevel(level_id, upload);
    }
    void LockLevel(int level_id) {
        if (Has(__func__)) progress_->unlocks.LockLevel(level_id);
    }
    void SetLevelStars(int level_id, int stars) {
        if (Has(__func__)) progress_->unlocks.SetLevelStars(level_id, stars);
    }
    void ResetP1(int level_id) {
        if (Has(__func__)) progress_->unlocks.ResetP1(level_id);
    }
    void UnlockAllLevels() {
        if (Has(__func__)) progress_->staff.UnlockAllLevels();
    }
    void SolveAllLevels(bool exceptLastLevel) {
        if (Has(__func__)) progress_->staff.SolveAllLevels(exceptLastLevel);
    }
    void SolveLevelsTillStage(int stageNumber) {
        if (Has(__func__)) progress_->staff.SolveLevelsTillStage(stageNumber);
    }
    void ResetAllLevels() {
        if (Has(__func__)) progress_->staff.ResetAllLevels();
    }

    // Level order: the searches answer the given level when nothing is attached.
    NextLevelInfo FindNextLevelInfo(int level_id, bool unlockNextStage) {
        return Has(__func__) ? progress_->next.FindNextLevelInfo(level_id, unlockNextStage)
                             : NextLevelInfo(level_id, 0, false);
    }
    NextLevelInfo FindNextLockedLevelInfo(int level_id, bool unlockNextStage) {
        return Has(__func__) ? progress_->next.FindNextLockedLevelInfo(level_id, unlockNextStage)
                             : NextLevelInfo(level_id, 0, false);
    }
    std::optional<NextLevelInfo> GetNextLevelInfo(int levelId) {
        // Unlike the two searches above, this has no level to fall back on and answers with an
        // empty optional.
        return Has(__func__) ? progress_->next.GetNextLevelInfo(levelId) : std::nullopt;
    }
    std::optional<Stage> FindNextStage(const Stage& stage) {
        return Has(__func__) ? progress_->next.FindNextStage(stage) : std::nullopt;
    }
    int FindNextUnsolvedLevel(int current_level_id) {
        // The unattached fallback is the id passed in, so an unchanged id must not be taken as
        // proof that a search took place.
        return Has(__func__) ? progress_->next.FindNextUnsolvedLevel(current_level_id) : current_level_id;
    }
    bool IsLastLeveOfCurrentStage(int levelId) {
        return Has(__func__) && progress_->next.IsLastLeveOfCurrentStage(levelId);
    }
    // 0 stands for no level here, which is why RestoreFromPlayerFile tests for a value above 0
    // before using it.
    int GetLastUnlockedLevelId() { return Has(__func__) ? progress_->next.GetLastUnlockedLevelId() : 0; }
    int GetLastPlayedLevelId() { return Has(__func__) ? progress_->next.GetLastPlayedLevelId() : 0; }

    // Numbers and names.
    int GetStageNumber(int stage_id) { return Has(__func__) ? progress_->numbering.GetStageNumber(stage_id) : 0; }
    // The fallback is -1, while GetStageNumber falls back to 0, so the two need different tests.
    int GetStageIndex(int stage_id) { return Has(__func__) ? progress_->numbering.GetStageIndex(stage_id) : -1; }
    std::optional<LevelAnalyticsInfo> GetLevelAnalyticsInfo(int level_id) {
        return Has(__func__) ? progress_->numbering.GetLevelAnalyticsInfo(level_id) : std::nullopt;
    }
    std::string GetNameOfLevel(int level_id) {
        // The name still identifies the level when nothing is attached: id 42 gives "Level ID:
        // 42".
        return Has(__func__) ? progress_->numbering.GetNameOfLevel(level_id) : "Level ID: " + std::to_string(level_id);
    }
    int GetLevelNumber(int levelId, int stageId) {
        return Has(__func__) ? progress_->numbering.GetLevelNumber(levelId, stageId) : 0;
    }
    // Falls back to 0 where GetStageIndex uses -1, so this result does not show that data was
    // missing.
    int GetIndexOfLevel(int level_id) { return Has(__func__) ? progress_->numbering.GetIndexOfLevel(level_id) : 0; }
    int GetLevelCount(int stage_id) { return Has(__func__) ? progress_->numbering.GetLevelCount(stage_id) : 0; }
    int GetNumberOfStageLevels(int picker_id) {
        return Has(__func__) ? progress_->numbering.GetNumberOfStageLevels(picker_id) : 0;
    }
    std::optional<Stage> GetStageByNumber(int stageNum) {
        return Has(__func__) ? progress_->numbering.GetStageByNumber(stageNum) : std::nullopt;
    }
    std::optional<Stage> GetFirstStage() { return Has(__func__) ? progress_->numbering.GetFirstStage() : std::nullopt; }
    std::optional<Stage> GetLastStage() { return Has(__func__) ? progress_->numbering.GetLastStage() : std::nullopt; }
    int GetStageId(int stageIndex, bool insane) {
        // -1 is the unattached answer and should be tested before the result goes to a stage
        // lookup.
        return Has(__func__) ? progress_->numbering.GetStageId(stageIndex, insane) : -1;
    }

    // Balances and the player's data.
    bool UpdateSolutionBalance(int solutions, bool updateOnServer) {
        // False covers the unattached case as well as a false from the balances, so the log is
        // what tells them apart.
        return Has(__func__) && progress_->balances.UpdateSolutionBalance(solutions, updateOnServer);
    }
    bool UpdateCoinBalance(int coins) { return Has(__func__) && progress_->balances.UpdateCoinBalance(coins); }
    bool UpdateStarBalance(int stars) { return Has(__func__) && progress_->balances.UpdateStarBalance(stars); }
    bool UpdateCaveUnlocked(int cave) { return Has(__func__) && progress_->balances.UpdateCaveUnlocked(cave); }
    void UpdateHappinessPointsBalance(int happinessPts) {
        if (Has(__func__)) progress_->balances.UpdateHappinessPointsBalance(happinessPts);
    }
    void UpdateSolutionUnlocked(int levelId) {
        if (Has(__func__)) progress_->balances.UpdateSolutionUnlocked(levelId);
    }
    void SyncUsersData() {
        if (Has(__func__)) progress_->userData.SyncUsersData();
    }
    void updateTotalAttempts() {
        if (Has(__func__)) progress_->userData.updateTotalAttempts();
    }
    void ResetUserData() {
        if (Has(__func__)) progress_->userData.ResetUserData();
    }

    // The content connection (player file attached as PlayerDB) and the player connection.
    Database& ContentConnection() { return localDB.connection; }
    // A second SQLite connection to a file that the content connection also has attached. A write
    // transaction left open on one can make a player-file write on the other fail as busy.
    Database& PlayerConnection() { return playerDB.connection; }
    // Either the caller's object or the store's own; a reference to the store's own is valid just
    // as long as the store.
    platform::Preferences& Preferences() { return prefs_; }
    const std::string& AppVersionText() const { return appVersion_; }

private:
    // Setup runs from the constructor and is given the whole object, so it can reach the private
    // members below.
    friend class LocalDBSetup;

    static int NumberOf(const std::string& text);
    // Parsed at each use, so no cached number can fall out of step with user_id.
    int UserIdNumber() const { return NumberOf(user_id); }
    void CheckContent();
    void RestoreFromPlayerFile(PlayerData& player);
    // False, with the operation logged as an error, while no player data is attached.
    bool Has(std::string_view operation) const;

    // Declared before ownPrefs_, prefs_ and appVersion_, whose initialisers read it.
    LocalDBOptions options_;
    // Null when the caller supplied preferences. It must stay above prefs_, which is bound to this
    // object otherwise.
    std::unique_ptr<platform::Preferences> ownPrefs_;
    platform::Preferences& prefs_;
    std::string appVersion_;
    // This and the query objects below are given connections by reference, so replacing a file
    // must keep the same Database objects in localDB and playerDB.
    VersionMarks marks_;
    LevelQueries levels_;
    StageQueries stages_;
    SolutionQueries solutions_;
    TextQueries texts_;
    // Built on the player connection, while the level, stage, solution and text queries use the
    // content connection.
    FeedbackQueries feedback_;
    // Empty means usable, which is also its state before CheckContent has run.
    std::string contentProblem_;
    // Not owned. It is null until AttachPlayerData, and the destructor uses it to clear the
    // player's pointer back to the store.
    PlayerData* player_ = nullptr;
    // Built on the content connection, so it must go before the connections do.
    std::unique_ptr<Progress> progress_;
};
