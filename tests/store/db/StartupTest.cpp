/*
 * Starts the store over data and package folders in various conditions and checks what is then on
 * disk, in the preferences and in the log. A test prepares or damages files, calls Start() and
 * reads the result through the store or through separate connections. Start().reset() creates the
 * files and closes the store again, which has to happen before a test changes them from outside.
 * The two files are treated differently throughout: content can be replaced from the package,
 * while the player file holds progress and must be carried on or set aside.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "store/DbDate.h"
#include "store/db/RecordTable.h"
#include "store/records/LevelFeedback.h"
#include "store/records/LevelStats.h"
#include "tests/store/db/StoreFixture.h"

namespace fs = std::filesystem;

namespace {

// Answers false both when the column is absent and when the file cannot be opened. Opening
// read-only keeps the check from changing the file.
bool HasColumn(const fs::path& file, const std::string& table, const std::string& column) {
    Database db;
    if (!db.Open(file, Database::OpenMode::ReadOnly)) return false;
    for (const DbRow& row : db.Rows("SELECT name FROM pragma_table_info(?)", {table}))
        if (row.Text("name") == column) return true;
    return false;
}

// The query has to name its result n. A failed open or an empty result gives -1, which no real
// count can equal.
int CountRows(const fs::path& file, const std::string& sqlCount, const DbParams& params = {}) {
    Database db;
    if (!db.Open(file, Database::OpenMode::ReadOnly)) return -1;
    auto rows = db.Rows(sqlCount, params);
    return rows.empty() ? -1 : static_cast<int>(rows.front().Int("n"));
}

} // namespace

TEST_F(StoreFixture, FirstStartCopiesBothFilesAndAddsGoldOnce) {
    // The capture has to exist before Start(), because the messages in question are written while
    // the store starts.
    testsupport::LogCapture log;
    auto db = Start();
    EXPECT_TRUE(db->IsContentReady()) << db->ContentProblem();
    EXPECT_TRUE(db->localDB.isNew);
    EXPECT_TRUE(db->playerDB.isNew);
    EXPECT_TRUE(HasColumn(DataFile("PlayerDB.db"), "User", "gold"));
    EXPECT_FALSE(HasColumn(PackageFile("PlayerDB.db"), "User", "gold"));
    EXPECT_EQ(CountRows(DataFile("PlayerDB.db"), "SELECT COUNT(*) AS n FROM Version WHERE name = 'db-update-gold'"), 1);
    EXPECT_EQ(prefs.GetString("last_app_version"), "1.0.0");
    EXPECT_EQ(prefs.GetString("AppVersion"), "1.0.0");
    // The player file holds no sync mark yet, whatever the content file says.
    EXPECT_EQ(db->GetVersion("levels"), "2019-01-01 00:00:00");
    EXPECT_FALSE(log.Contains("This user has an oldstyle localdb"));
    // The empty name gives the data folder itself. No temporary file may be left once both copies
    // are in place.
    for (const auto& entry : fs::directory_iterator(DataFile("")))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos);
}

TEST_F(StoreFixture, SecondStartCopiesNothingAndRunsNoUpgrade) {
    Start().reset();
    // The gold upgrade leaves this mark when it has run. Its date is kept here and must read the
    // same after the second start.
    const auto markBefore =
        Query(DataFile("PlayerDB.db"), "SELECT last_change FROM Version WHERE name = 'db-update-gold'");
    testsupport::LogCapture log;
    auto db = Start();
    EXPECT_FALSE(db->localDB.isNew);
    EXPECT_FALSE(db->playerDB.isNew);
    EXPECT_FALSE(log.Contains("copy now!"));
    EXPECT_FALSE(log.Contains("MySQL error"));
    EXPECT_EQ(Query(DataFile("PlayerDB.db"), "SELECT last_change FROM Version WHERE name = 'db-update-gold'")
                  .front()
                  .Text("last_change"),
              markBefore.front().Text("last_change"));
}

TEST_F(StoreFixture, AppUpdateReplacesContentAndKeepsPlayerFile) {
    {
        // The inner block closes this store before the next start replaces its content file.
        auto db = Start("1.0.0");
        // One change goes into each file: the edited level lies in the content file and has to
        // disappear, the solved level lies in the player file and has to stay.
        db->UpdateLevelData(1046, "{\"level_id\":1046,\"creator\":\"edited\"}", 0);
        ASSERT_EQ(LocalDB::ExecuteNonQuery(db->PlayerConnection(),
                                           "INSERT INTO LevelStats (level_id, solved) VALUES (?, ?)",
                                           {std::int64_t{1046}, std::int64_t{1}}),
                  1);
        db->UpdateVersion("levels", "2030-05-05 10:00:00");
    }
    // A leftover of this name is cleared away by the update even though it is not a database.
    std::ofstream(DataFile("LocalDBtemp.db")) << "x";
    auto db = Start("1.1.0");
    EXPECT_TRUE(db->localDB.isNew);
    EXPECT_FALSE(db->playerDB.isNew);
    EXPECT_EQ(db->GetLevelForID(1046)->leveldata.find("edited"), std::string::npos);
    EXPECT_EQ(CountRows(DataFile("PlayerDB.db"), "SELECT COUNT(*) AS n FROM LevelStats WHERE solved = 1"), 1);
    // The player file keeps its later mark over the packaged one.
    EXPECT_EQ(db->GetVersion("levels"), "2030-05-05 10:00:00");
    EXPECT_FALSE(fs::exists(DataFile("LocalDBtemp.db")));
    EXPECT_EQ(prefs.GetString("last_app_version"), "1.1.0");
    // The update sets this date to about 14 days before now, and the limits of 13 and 15 days
    // enclose it.
    const auto recent = DbDate::ParseUtc(prefs.GetString("recent_levels"));
    ASSERT_TRUE(recent);
    const auto age = std::chrono::system_clock::now() - *recent;
    EXPECT_GT(age, std::chrono::hours(24 * 13));
    EXPECT_LT(age, std::chrono::hours(24 * 15));
}

namespace {

// An install of the old kind: progress tables inside the content file.
void MakeOldInstall(const fs::path& contentFile, bool withDuplicateStats) {
    fs::copy_file(LocalDBOptions::BuiltContentFolder() / "LocalDB001.db", contentFile);
    Database db;
    // On failure ASSERT_TRUE leaves just this helper, not the calling test, and it can be used
    // here because the function returns void.
    ASSERT_TRUE(db.Open(contentFile, Database::OpenMode::ReadWrite));
    // No primary key, as old files may hold anything.
    ASSERT_TRUE(db.ExecuteScript(
        "CREATE TABLE LevelStats (level_id INTEGER, unlocked INTEGER, solved INTEGER, solution_unlocked INTEGER, "
        "p1 INTEGER, p2 INTEGER, p3 INTEGER, time_spent INTEGER, restarts INTEGER, solved_times INTEGER, "
        "stars INTEGER, uploaded INTEGER);"
        "CREATE TABLE LevelFeedback (id INTEGER, user_id INTEGER, leveL_id INTEGER, comment TEXT, date TEXT, "
        "from_username TEXT, unread INTEGER);"));
    RecordTable<LevelStats> stats(db);
    // The values of this row vary (5, 2, 7, 33, 4, 3), so columns mixed up during the copy show in
    // the later comparison.
    stats.Insert({1046, 1, 1, 1, 5, 2, 7, 33, 4, 3, 2, 1});
    stats.Insert({1047, 1, 0, 0, 0, 0, 0, 12, 1, 0, 0, 0});
    // The old table has no key and accepts a second row for level 1047. This row is what makes the
    // migration fail.
    if (withDuplicateStats) stats.Insert({1047, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0});
    RecordTable<LevelFeedback> feedback(db);
    // The two entries lie on either side of what the migration takes along: 5701 is expected in
    // the player file, 5700 is left behind.
    feedback.Insert({5700, 9, 1046, "too old", "2020-01-01 00:00:00", "ann", 1});
    feedback.Insert({5701, 9, 1046, "nice", "2020-02-01 00:00:00", "ann", 1});
}

} // namespace

TEST_F(StoreFixture, OldSingleFileInstallCarriesItsProgressOver) {
    MakeOldInstall(DataFile("LocalDB001.db"), false);
    // An earlier version in the preferences makes the start as 1.0.0 an app update, on top of the
    // old tables in the content file.
    prefs.SetString("last_app_version", "0.9.0");
    testsupport::LogCapture log;
    auto db = Start("1.0.0");
    EXPECT_TRUE(log.Contains("This user has an oldstyle localdb"));
    EXPECT_TRUE(log.Contains("••• LevelStats copied: 2"));
    auto rows = RecordTable<LevelStats>(db->PlayerConnection()).Select("ORDER BY level_id");
    ASSERT_EQ(rows.size(), 2u);
    const LevelStats& first = rows[0];
    // Every column keeps its own value.
    EXPECT_EQ(RecordMapping<LevelStats>::Values(first),
              RecordMapping<LevelStats>::Values(LevelStats{1046, 1, 1, 1, 5, 2, 7, 33, 4, 3, 2, 1}));
    auto feedback = RecordTable<LevelFeedback>(db->PlayerConnection()).Select();
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_EQ(feedback[0].id, 5701);
    EXPECT_EQ(feedback[0].leveL_id, 1046);
    EXPECT_EQ(feedback[0].comment, "nice");
    // The content file was then replaced by this version's.
    EXPECT_FALSE(db->ContentConnection().HasTable("LevelStats"));
    EXPECT_FALSE(fs::exists(DataFile("LocalDBold.db")));
}

TEST_F(StoreFixture, FailedMigrationKeepsTheOldProgressForTheNextStart) {
    MakeOldInstall(DataFile("LocalDB001.db"), true);
    prefs.SetString("last_app_version", "0.9.0");
    testsupport::LogCapture log;
    auto db = Start("1.0.0");
    // All or nothing: the first rows are not left behind on their own.
    EXPECT_EQ(RecordTable<LevelStats>(db->PlayerConnection()).Select().size(), 0u);
    EXPECT_TRUE(log.Contains("old progress could not be carried over"));
    // The set-aside file is what a later start can try again from, so it must still hold all three
    // rows: two regular ones and the duplicate. The content file is replaced all the same, and the
    // game stays playable.
    ASSERT_TRUE(fs::exists(DataFile("LocalDBold.db")));
    EXPECT_EQ(CountRows(DataFile("LocalDBold.db"), "SELECT COUNT(*) AS n FROM LevelStats"), 3);
    EXPECT_TRUE(db->IsContentReady());
}

TEST_F(StoreFixture, PendingOldProgressIsCarriedOverOnceReadable) {
    // Only the set-aside file exists here, without an old content file. After two starts its two
    // rows must be in the player file once, not twice, and the file must be gone.
    MakeOldInstall(DataFile("LocalDBold.db"), false);
    Start().reset();
    auto db = Start();
    EXPECT_EQ(RecordTable<LevelStats>(db->PlayerConnection()).Select().size(), 2u);
    EXPECT_FALSE(fs::exists(DataFile("LocalDBold.db")));
}

// The name becomes part of the test name, so it has to be unique and without spaces. The damage is
// a plain function pointer, so its lambdas cannot capture anything.
struct DamageCase {
    const char* name;
    void (*damage)(const fs::path&);
};

// StoreFixture already brings the gtest base class, so the parameter is added through
// WithParamInterface; TestWithParam would bring that base a second time.
class DamagedContentTest : public StoreFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedContentTest, IsReportedAndRepairedFromThePackage) {
    Start().reset();
    GetParam().damage(DataFile("LocalDB001.db"));
    testsupport::LogCapture log;
    auto db = Start();
    EXPECT_TRUE(log.Contains("LocalDB001.db: the copy in"));
    EXPECT_TRUE(db->IsContentReady()) << db->ContentProblem();
    EXPECT_TRUE(db->GetLevelForID(1046));
    // The damaged copy is set aside before the package copy takes its place, so exactly one is
    // found.
    EXPECT_EQ(DamagedCopies("LocalDB001.db").size(), 1u);
}

// The damage ranges from plain text to a single missing byte. The foreign case is a valid SQLite
// file holding the player tables, so it is not enough for a check that the file opens; its
// contents must be those of a content file.
INSTANTIATE_TEST_SUITE_P(
    Store, DamagedContentTest,
    ::testing::Values(
        DamageCase{"garbage", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "not a database at all"; }},
        DamageCase{"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 3); }},
        DamageCase{"empty", [](const fs::path& f) { fs::resize_file(f, 0); }},
        DamageCase{"oneByteShort", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 1); }},
        DamageCase{"foreign",
                   [](const fs::path& f) {
                       // VACUUM INTO refuses a target that already has content, so the old file
                       // must go first.
                       fs::remove(f);
                       StoreFixture::Exec(f.parent_path() / "PlayerDB.db", "VACUUM INTO ?", {f.string()});
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreFixture, MissingPackageIsReportedAndCreatesNoEmptyFile) {
    fs::remove(PackageFile("LocalDB001.db"));
    testsupport::LogCapture log;
    auto db = Start();
    EXPECT_FALSE(db->IsContentReady());
    EXPECT_TRUE(log.Contains("Could not load DataBase from"));
    EXPECT_TRUE(log.Contains("LocalDB is not usable"));
    // SQLite creates an empty file when a missing one is opened with its default flags. Such a
    // file must not appear in place of the content.
    EXPECT_FALSE(fs::exists(DataFile("LocalDB001.db")));
    // Not advanced, so the next start tries again.
    EXPECT_EQ(prefs.GetString("last_app_version"), "");
}

TEST_F(StoreFixture, FailedUpdateKeepsTheOldContentAndTheOldVersion) {
    Start("1.0.0").reset();
    // Cut to 4096 bytes, the package can no longer supply a good copy. The update must then leave
    // the working content in place and keep 1.0.0 in the preferences, so that the next start still
    // sees an update to do.
    fs::resize_file(PackageFile("LocalDB001.db"), 4096);
    auto db = Start("1.1.0");
    EXPECT_TRUE(db->IsContentReady());
    EXPECT_TRUE(db->GetLevelForID(1046));
    EXPECT_EQ(prefs.GetString("last_app_version"), "1.0.0");
}

TEST_F(StoreFixture, ContentWithoutLevelsIsNotUsedSilently) {
    // The file stays a valid database with all its tables, so this is about its rows: content
    // without a single level counts as not ready.
    Exec(PackageFile("LocalDB001.db"), "DELETE FROM Level");
    testsupport::LogCapture log;
    auto db = Start();
    EXPECT_FALSE(db->IsContentReady());
    EXPECT_TRUE(log.Contains("the content file holds no levels"));
}

TEST_F(StoreFixture, DamagedPlayerFileIsKeptAsideNotDeleted) {
    Start().reset();
    std::ofstream(DataFile("PlayerDB.db"), std::ios::trunc) << "garbage";
    auto db = Start();
    EXPECT_TRUE(db->IsContentReady());
    // A fresh player file takes over so that the game can start, while the damaged bytes stay
    // readable beside it.
    EXPECT_TRUE(db->playerDB.isNew);
    const auto copies = DamagedCopies("PlayerDB.db");
    ASSERT_EQ(copies.size(), 1u);
    std::ifstream kept(copies.front());
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "garbage");
}

TEST_F(StoreFixture, ADamagedPlayerFileOneByteShortIsFoundAtOnce) {
    Start().reset();
    fs::resize_file(DataFile("PlayerDB.db"), fs::file_size(DataFile("PlayerDB.db")) - 1);
    testsupport::LogCapture log;
    auto db = Start();
    EXPECT_TRUE(log.Contains("PlayerDB.db: the copy in"));
    EXPECT_EQ(DamagedCopies("PlayerDB.db").size(), 1u);
    // No statement may have failed, which shows that the damage was noticed before the store began
    // to query the file.
    EXPECT_FALSE(log.Contains("MySQL error"));
}

TEST_F(StoreFixture, EveryDamagedCopyIsKept) {
    for (int i = 0; i < 2; ++i) {
        // Each start also repairs the damage of the round before. The first damaged file is set
        // aside in the second round and the second one by the start after the loop, which makes
        // two. A fixed name for the copy would let the later one overwrite the earlier.
        Start().reset();
        std::ofstream(DataFile("PlayerDB.db"), std::ios::trunc) << "garbage " << i;
    }
    Start().reset();
    EXPECT_EQ(DamagedCopies("PlayerDB.db").size(), 2u);
}

// A session killed in the middle of a write leaves a journal and a file that
// holds part of the change; the next start must roll it back, not throw the
// player's progress away.
TEST_F(StoreFixture, AJournalLeftByAKillIsRolledBackNotTakenForDamage) {
    Start().reset();
    const fs::path player = DataFile("PlayerDB.db");
    for (int id = 2000; id < 2050; ++id)
        Exec(player,
             "INSERT INTO LevelStats (level_id, unlocked, solved, solution_unlocked, p1, p2, p3, time_spent, "
             "restarts, solved_times, stars, uploaded) VALUES (?, 1, 1, 0, 0, 0, 0, 5, 0, 1, 0, 1)",
             {std::int64_t{id}});
    // The store is closed by now, as an SQLite connection must not be carried across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Database db;
        // Status 1 reports the failed open to the parent. The child must end with _exit on each
        // path, since returning would let it run the remaining tests as a second process.
        if (!db.Open(player, Database::OpenMode::ReadWrite)) _exit(1);
        // A small cache makes SQLite write changed pages into the file before the commit.
        db.Execute("PRAGMA cache_size = 2");
        db.Execute("BEGIN");
        db.Execute("UPDATE LevelStats SET solved = 0");
        // 400 comments of 900 characters are 360000 bytes, far more than two pages of cache can
        // hold, so changed pages reach the file while the transaction is still open.
        for (int i = 0; i < 400; ++i)
            db.Execute("INSERT INTO LevelFeedback (id, comment) VALUES (?, ?)",
                       {std::int64_t{100000 + i}, std::string(900, 'x')});
        _exit(0); // killed before the commit: no rollback, no clean close
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Without a journal there would be nothing to roll back, and the checks below would not test
    // the recovery.
    ASSERT_TRUE(fs::exists(DataFile("PlayerDB.db-journal")));

    testsupport::LogCapture log;
    auto db = Start();
    EXPECT_TRUE(DamagedCopies("PlayerDB.db").empty());
    EXPECT_FALSE(log.Contains("MySQL error"));
    // All 50 rows must be solved again. The unfinished update had set them to 0, and a fresh
    // player file would not contain them, so 50 rules out both a kept half-change and a replaced
    // file.
    EXPECT_EQ(Query(player, "SELECT COUNT(*) AS n FROM LevelStats WHERE solved = 1").front().Int("n"), 50);
    EXPECT_EQ(Query(player, "SELECT COUNT(*) AS n FROM LevelFeedback WHERE id >= 100000").front().Int("n"), 0);
}
