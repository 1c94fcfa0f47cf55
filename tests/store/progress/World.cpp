/*
 * Sets up a small world for progress tests: a content database with a player database attached,
 * and a real PlayerData and Progress linked to recording services and a recording server. The Add
 * methods and PutStats write rows directly, past the progress code, so preparing a test sends no
 * posts and raises no events. Stats and UserInt read the results back.
 */
#include "tests/store/progress/World.h"

#include <gtest/gtest.h>

#include "store/db/RecordTable.h"

namespace {
constexpr const char* kContentSchema = R"(
CREATE TABLE Level (id INTEGER PRIMARY KEY, stage_id INTEGER, sort_order REAL, creator INTEGER,
  last_change TEXT, state INTEGER, leveldata TEXT, uploaded INTEGER, difficulty INTEGER, live_date TEXT);
CREATE TABLE Stage (id INTEGER PRIMARY KEY, title TEXT, last_change TEXT, state INTEGER, theme_index INTEGER,
  stagedata TEXT, required_score_to_unlock INTEGER, picker_id INTEGER, sort_order REAL);
)";
// The player prefix puts these tables into the attached file. User starts with its single row, id
// 0, the one UserInt reads.
constexpr const char* kPlayerSchema = R"(
CREATE TABLE player.LevelStats (level_id INTEGER PRIMARY KEY, unlocked INTEGER, solved INTEGER,
  solution_unlocked INTEGER, p1 INTEGER, p2 INTEGER, p3 INTEGER, time_spent INTEGER, restarts INTEGER,
  solved_times INTEGER, stars INTEGER, uploaded INTEGER);
CREATE TABLE player.User (id INTEGER PRIMARY KEY, stars INTEGER, CavesUnlocked INTEGER,
  HappinessMeterValue INTEGER, Furnituredetails TEXT, coins INTEGER, isCompensated INTEGER, gold INTEGER);
CREATE TABLE player.Furniture (ID INTEGER, CaveID INTEGER, Category INTEGER, PurchasedCache TEXT);
INSERT INTO player.User VALUES (0, 0, 0, 0, '', 0, 0, 0);
)";
} // namespace

ProgressWorld::ProgressWorld() : player(prefs, services.All()) {
    // EXPECT is used because ASSERT returns from the function, which a constructor does not allow.
    EXPECT_TRUE(db.Open(dir / "LocalDB001.db", Database::OpenMode::ReadWriteCreate));
    EXPECT_TRUE(db.ExecuteScript(kContentSchema));
    // Has to come before the player schema, which names this alias; Progress is given the same
    // one.
    EXPECT_TRUE(db.Attach(dir / "PlayerDB.db", "player"));
    EXPECT_TRUE(db.ExecuteScript(kPlayerSchema));
    Progress::Links links;
    links.server = &server;
    links.services = services.All();
    progress = std::make_unique<Progress>(db, "player", player, prefs, links);
    // Progress needs the player data to be built, so the link back can only be made now.
    player.AttachStore(progress.get());
    // An experiment that keeps the regular first stage.
    prefs.SetInt("first_stage_id", 106);
}

void ProgressWorld::AddStage(int id, int picker, double sort, int state, int requiredScore,
                             const std::string& stagedata) {
    // Values are bound in column order, which differs from the parameter order: stagedata and
    // requiredScore come before picker and sort.
    db.Execute(
        "INSERT INTO Stage (id, title, last_change, state, theme_index, stagedata, required_score_to_unlock,"
        " picker_id, sort_order) VALUES (?, '', '', ?, 0, ?, ?, ?, ?)",
        {std::int64_t{id}, std::int64_t{state}, stagedata, std::int64_t{requiredScore}, std::int64_t{picker}, sort});
}

void ProgressWorld::AddLevel(int id, int stage, double sort, int state) {
    db.Execute("INSERT INTO Level (id, stage_id, sort_order, creator, last_change, state, leveldata, uploaded,"
               " difficulty, live_date) VALUES (?, ?, ?, 0, '', ?, '', 1, 0, '')",
               {std::int64_t{id}, std::int64_t{stage}, sort, std::int64_t{state}});
}

void ProgressWorld::PutStats(const LevelStats& row) { RecordTable<LevelStats>(db, "player").InsertOrReplace(row); }

int ProgressWorld::UserInt(const std::string& column) {
    // A column name cannot be bound as a parameter, so it becomes part of the SQL text and must be
    // a real column of User. A missing row gives -1.
    const DbRows rows = db.Rows("SELECT " + column + " AS v FROM player.User WHERE id = 0");
    return rows.empty() ? -1 : static_cast<int>(rows.front().Int("v"));
}
