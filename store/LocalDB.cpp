/*
 * Builds the store, ties it to the player's data, and holds the façade methods that need more than
 * a forwarded call. Construction wires the query objects to the two connections and then runs
 * LocalDBSetup; AttachPlayerData later builds Progress and hands it to the player. The remaining
 * methods combine store state, such as the flags, the app version and the clock, with the query
 * results.
 */
#include "store/LocalDB.h"

#include <charconv>

#include "core/Logger.h"
#include "platform/Preferences.h"
#include "store/AppVersion.h"
#include "store/Constants.h"
#include "store/DatabaseFileCheck.h"
#include "store/DbDate.h"
#include "store/LocalDBSetup.h"
#include "store/PlayerData.h"
#include "store/PlayerPrefKeys.h"

namespace {

// Fills just the fields left empty, so values given by the caller win. Without a server clock the
// device clock stands in.
LocalDBOptions WithDefaults(LocalDBOptions options) {
    if (options.packageFolder.empty()) options.packageFolder = LocalDBOptions::BuiltContentFolder();
    if (options.appVersion.empty()) options.appVersion = LocalDBOptions::BuildAppVersion();
    if (!options.serverTime) options.serverTime = [] { return std::chrono::system_clock::now(); };
    return options;
}

} // namespace

// Members are initialised in declaration order: localDB and playerDB read options before options_
// moves from it. Reordering these members in the class would have them read a moved-from object.
LocalDB::LocalDB(LocalDBOptions options) :
    localDB(Constants::LOCAL_DB_FILENAME, WithDefaults(options).packageFolder, options.dataFolder,
            DatabaseFileCheck::ContentTables()),
    playerDB(Constants::PLAYER_DB_FILENAME, WithDefaults(options).packageFolder, options.dataFolder,
             DatabaseFileCheck::PlayerTables()),
    options_(WithDefaults(std::move(options))),
    ownPrefs_(options_.preferences ? nullptr : std::make_unique<platform::Preferences>()),
    prefs_(options_.preferences ? *options_.preferences : *ownPrefs_), appVersion_(options_.appVersion),
    marks_(playerDB.connection, localDB.connection), levels_(localDB.connection), stages_(localDB.connection),
    solutions_(localDB.connection), texts_(localDB.connection), feedback_(playerDB.connection) {
    // Runs in the constructor body, when the connections, preferences and query objects exist;
    // progress_ is still null here.
    LocalDBSetup(*this).Run();
}

// The player holds a plain pointer to progress_, so it is cleared before the members are
// destroyed.
LocalDB::~LocalDB() {
    if (player_) player_->AttachStore(nullptr);
}

// The old player is detached before its Progress is destroyed, and the new one gets its pointer
// once the new Progress exists. Restoring comes last because it reads progress_.
void LocalDB::AttachPlayerData(PlayerData& player, IServerLink* server, StoreServices services) {
    if (player_) player_->AttachStore(nullptr);
    progress_.reset();
    Progress::Links links;
    links.server = server;
    links.services = services;
    // A callback rather than a value, so flags changed after attaching, such as isBetaTester,
    // count in later release checks.
    links.rules = [this] { return ReleaseRules(); };
    progress_ = std::make_unique<Progress>(localDB.connection, kPlayerSchema, player, prefs_, std::move(links));
    player_ = &player;
    player.AttachStore(progress_.get());
    if (prefs_.recovery() != platform::Preferences::Recovery::None) RestoreFromPlayerFile(player);
}

// The preferences were damaged: what the player file also knows is taken
// from there rather than from an older copy or the defaults.
void LocalDB::RestoreFromPlayerFile(PlayerData& player) {
    const int solved = progress_->totals.GetNumberOfSolvedLevels(-1);
    player.SetScore(solved);
    const int reached = progress_->next.GetLastUnlockedLevelId();
    // With no unlocked level found, the player's current level and the stored one are left as they
    // are.
    if (reached > 0) {
        player.level_id = player.next_level_id = reached;
        prefs_.SetInt(PlayerPrefKeys::LEVEL_ID_KEY, reached);
        prefs_.Save();
    }
    Logger::Log("preferences restored: score " + std::to_string(solved) + " and level " + std::to_string(reached) +
                " from the player file");
}

// Works before player data is attached too, but then just the store's own flag is set.
void LocalDB::LoginFailed() {
    isLoginFailed = true;
    if (player_) player_->SetLastLoginFailed(true);
    Logger::Warning("DidLogin user_id :" + user_id + " :: offline mode");
}

bool LocalDB::Has(std::string_view operation) const {
    if (!progress_) Logger::Error("LocalDB." + std::string(operation) + ": no player data attached yet");
    return progress_ != nullptr;
}

std::vector<Stage> LocalDB::GetStages(int picker_id) {
    // The first-stage rule reads the player's current level, so it waits for the player data.
    if (progress_) progress_->firstStage.updateStageFirstLevel();
    // hiddenStage() is read after the rule above has run, so the list uses its latest result; with
    // no progress it is 0.
    return stages_.GetStages(picker_id, MinState(), hiddenStage());
}

int LocalDB::ExecuteNonQuery(Database& connection, std::string_view statement, const DbParams& params) {
    return connection.Execute(statement, params);
}

// from_chars leaves value alone when it fails, so "", "abc" and a number too large for int give 0.
// It stops at the first other character: "12ab" gives 12.
int LocalDB::NumberOf(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The first problem found is the one kept. COUNT returns a row even for an empty table, so no row
// means that the query failed.
void LocalDB::CheckContent() {
    contentProblem_.clear();
    if (!localDB.connection.IsOpen())
        contentProblem_ = "the content file could not be opened";
    else if (!playerDB.connection.IsOpen())
        contentProblem_ = "the player file could not be opened";
    else if (auto rows = localDB.connection.Query("SELECT COUNT(*) AS n FROM Level"); !rows || rows->empty())
        contentProblem_ = "the content file cannot be read";
    else if (rows->front().Int("n") == 0)
        contentProblem_ = "the content file holds no levels";
    if (!contentProblem_.empty()) Logger::Error("LocalDB is not usable: " + contentProblem_);
}

// Missing or unreadable JSON gives default data carrying the level's id. In readable data an id of
// 0 is filled in, while a positive mismatch is logged and kept: level 12 with stored id 7 still
// returns 7. Soil conversion changes the returned data, not the file.
LevelData LocalDB::GetLevelDataForLevel(const Level& level) {
    std::optional<LevelData> read;
    if (!level.leveldata.empty()) read = LevelData::FromJson(level.leveldata);
    LevelData data = read ? std::move(*read) : LevelData();
    if (!read) data.level_id = level.id;
    if (data.level_id == 0)
        data.level_id = level.id;
    else if (data.level_id > 0 && data.level_id != level.id)
        Logger::Warning("level_id mismatch:" + std::to_string(level.id) + " " + std::to_string(data.level_id));
    if (data.ConvertOldSoilItems()) Logger::Log("new soil items:" + std::to_string(data.soilItems.size()));
    return data;
}

// At noon on 20 May the bounds are 5 May and 21 May, so changes from 5 May to the end of 20 May
// are listed.
std::vector<Level> LocalDB::GetShowroomLevels() {
    const auto now = std::chrono::system_clock::now();
    const auto day = std::chrono::hours(24);
    return levels_.GetShowroomLevels(DbDate::LocalDay(now - 15 * day), DbDate::LocalDay(now + day));
}

void LocalDB::RemoveLevelsNotLive() {
    levels_.RemoveLevelsNotLive();
    prefs_.SetString("recent_levels",
                     DbDate::FormatLocal(std::chrono::system_clock::now() - std::chrono::hours(24 * 7)));
}

StageReleaseRules LocalDB::ReleaseRules() const {
    StageReleaseRules rules;
    rules.appVersion = appVersion_;
    rules.isBetaTester = isBetaTester;
    rules.allLevelsUnlocked = allLevelsUnlocked;
    rules.now = std::chrono::system_clock::now();
    return rules;
}

bool LocalDB::IsUpdateAvailable(std::string_view app_store_version) const {
    const std::string_view store = app_store_version.empty() ? std::string_view("1.0") : app_store_version;
    Logger::Log("A new version is available in App Store:" + std::string(store));
    const auto have = AppVersion::Parse(appVersion_);
    const auto offered = AppVersion::Parse(store);
    return have && offered && *have < *offered;
}

// The timestamp comes from the configured server clock, unlike the showroom dates, and is written
// as UTC.
LevelSolution LocalDB::GetOrCreateSolution(int level_id) {
    return solutions_.GetOrCreateSolution(level_id, DbDate::FormatUtc(options_.serverTime()));
}
