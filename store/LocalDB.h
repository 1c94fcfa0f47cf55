#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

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
#include "store/records/StageReleaseRules.h"

// The level store: the content file with the player file attached on one
// connection, and a second connection to the player file for its writes.
// This class is the façade; the work is done by the query classes it holds.
class LocalDB : public IContentLookups {
public:
    struct User;

    explicit LocalDB(LocalDBOptions options);
    ~LocalDB() override;
    LocalDB(const LocalDB&) = delete;
    LocalDB& operator=(const LocalDB&) = delete;

    // Schema name of the player file on the content connection.
    static constexpr std::string_view kPlayerSchema = "PlayerDB";

    DBInfo localDB;
    DBInfo playerDB;
    std::string user_id = "0";
    std::string username;
    bool isAdmin = false;
    bool isWizard = false;
    bool isBetaTester = false;
    int first_stage_id = 0;
    int first_level_id = 0;
    nlohmann::json currentAlert;
    nlohmann::json currentLoginMessage;
    std::string server_url;
    int hiddenStage = 0;
    bool isLoggedIn = false;
    bool isLoginFailed = false;
    // Mirrors the administrator's unlock-all, which lifts the app-version rule.
    bool allLevelsUnlocked = false;

    // False when the content could not be opened or holds no levels; the
    // reason has been logged as an error and stays readable here.
    bool IsContentReady() const { return contentProblem_.empty(); }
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
    std::vector<Level> GetLevelsForID(int level_id) { return levels_.GetLevelsForID(level_id); }
    int GetStageIDforLevel(int level_id) { return levels_.GetStageIDforLevel(level_id); }
    int GetDiffcultyOfLevelID(int level_id) { return levels_.GetDiffcultyOfLevelID(level_id); }
    static LevelData GetLevelDataForLevel(const Level& level);
    std::vector<Level> GetStageLevels(int stage_id) override { return levels_.GetStageLevels(stage_id, MinState()); }
    void UpdateLevel(int level_id, int stage_id, int creator, const std::string& last_change, int state,
                     const std::string& leveldata, int difficulty, float sort_order, int uploaded) {
        levels_.UpdateLevel(level_id, stage_id, creator, last_change, state, leveldata, difficulty, sort_order,
                            uploaded);
    }
    void InsertNewLevel(int level_id, int stage_id, float sort_order, int state) {
        levels_.InsertNewLevel(level_id, stage_id, sort_order, state, UserIdNumber());
    }
    void UpdateLevelData(int level_id, const std::string& leveldata, int uploaded) {
        levels_.UpdateLevelData(level_id, leveldata, uploaded);
    }
    void UpdateLevelState(int level_id, int state, int uploaded) { levels_.UpdateLevelState(level_id, state, uploaded); }
    void UpdateLevelLastChange(int level_id, const std::string& last_change) {
        levels_.UpdateLevelLastChange(level_id, last_change);
    }
    std::vector<Level> GetLevelsByCreator(const std::string& creator) {
        return levels_.GetLevelsByCreator(NumberOf(creator));
    }
    std::vector<Level> GetLevelsByCreatorExcludingLive(const std::string& creator) {
        return levels_.GetLevelsByCreatorExcludingLive(NumberOf(creator));
    }
    int FindNextLevelByMe(int level_id) { return levels_.FindNextLevelByMe(level_id, UserIdNumber()); }
    int FindPrevLevelByMe(int level_id) { return levels_.FindPrevLevelByMe(level_id, UserIdNumber()); }
    std::optional<Level> GetMostRecentLevelChanged() { return levels_.GetMostRecentLevelChanged(); }
    std::vector<Level> GetShowroomLevels();
    void RemoveLevelsNotLive();

    // Stages.
    std::optional<Stage> GetStageForID(int stage_id) override { return stages_.GetStageForID(stage_id); }
    int GetPickerIDforStageID(int stage_id) { return stages_.GetPickerIDforStageID(stage_id); }
    void UpdateStage(int stage_id, const std::string& title, const std::string& last_change, int state,
                     int theme_index, const std::string& stagedata, int required_score_to_unlock, float sort_order,
                     int picker_id) {
        stages_.UpdateStage(stage_id, title, last_change, state, theme_index, stagedata, required_score_to_unlock,
                            sort_order, picker_id);
    }
    std::vector<Stage> GetStages(int picker_id) override { return stages_.GetStages(picker_id, MinState(), hiddenStage); }
    std::optional<Stage> GetMostRecentStageChanged() { return stages_.GetMostRecentStageChanged(); }
    StageReleaseRules ReleaseRules() const;
    bool IsReleased(const Stage& stage) override { return stage.IsReleased(true, ReleaseRules()); }
    bool NeedToUpdateAppVersion(const Stage& stage) override { return stage.NeedToUpdateAppVersion(ReleaseRules()); }
    int SecondsTilRelease(const Stage& stage) const { return stage.SecondsTilRelease(true, ReleaseRules()); }
    // The app is below the store's version ("app_store_version"; empty counts as "1.0").
    bool IsUpdateAvailable(std::string_view app_store_version) const;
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
    std::optional<Localization> GetLocalizationForKey(std::string_view key) { return texts_.GetLocalizationForKey(key); }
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
    bool HasUnreadFeedback(int level_id) { return feedback_.HasUnreadFeedback(level_id, UserIdNumber()); }
    void SetFeedbackIsRead(int level_id) { feedback_.SetFeedbackIsRead(level_id); }
    void UpdateLevelFeedback(int id, int user_id, int level_id, const std::string& comment, const std::string& date,
                             const std::string& username) {
        feedback_.UpdateLevelFeedback(id, user_id, level_id, comment, date, username);
    }

    // The content connection (player file attached as PlayerDB) and the player connection.
    Database& ContentConnection() { return localDB.connection; }
    Database& PlayerConnection() { return playerDB.connection; }
    platform::Preferences& Preferences() { return prefs_; }
    const std::string& AppVersionText() const { return appVersion_; }

private:
    friend class LocalDBSetup;

    static int NumberOf(const std::string& text);
    int UserIdNumber() const { return NumberOf(user_id); }
    void CheckContent();

    LocalDBOptions options_;
    platform::Preferences& prefs_;
    std::string appVersion_;
    VersionMarks marks_;
    LevelQueries levels_;
    StageQueries stages_;
    SolutionQueries solutions_;
    TextQueries texts_;
    FeedbackQueries feedback_;
    std::string contentProblem_;
};
