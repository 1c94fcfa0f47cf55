/*
 * Puts rows into a started content store and checks what its lookups and writers answer: which
 * stages and levels are visible to whom, how old or broken level text is read, and how solutions,
 * feedback, marks and settings are stored. Tests on the ContentLookups fixture get a started store
 * from SetUp, add rows under ids of their own and then query through the same object. The tester
 * flag, the user id and the preferences are state shared by the queries, so several tests change
 * one of them halfway and expect a different answer for the same rows. The version rule and
 * language column tests need no store and work on bare records.
 */
#include <algorithm>

#include "core/GameGlobals.h"
#include "core/solution/StringCompressor.h"
#include "store/DbDate.h"
#include "store/LevelState.h"
#include "store/PlayerData.h"
#include "store/db/RecordTable.h"
#include "store/meta/RecordingServices.h"
#include "store/records/Localization.h"
#include "store/records/Version.h"
#include "store/records/app_config.h"
#include "tests/store/db/StoreFixture.h"

namespace {

// Keeps the order of the result, so a comparison with a literal list checks the sort order along
// with the membership.
std::vector<int> Ids(const std::vector<Level>& levels) {
    std::vector<int> ids;
    for (const Level& l : levels) ids.push_back(l.id);
    return ids;
}

// Stage lists also contain the packaged stages, so callers look at the front or count one id
// instead of comparing the whole list.
std::vector<int> Ids(const std::vector<Stage>& stages) {
    std::vector<int> ids;
    for (const Stage& s : stages) ids.push_back(s.id);
    return ids;
}

// Members are destroyed in reverse order of declaration, so db goes before player. Swapping the
// two would leave an attached store pointing at a dead PlayerData during teardown.
class ContentLookups : public StoreFixture {
protected:
    void SetUp() override { db = Start(); }
    // Levels 9000.. in stage 900, one per state New..Ready.
    void AddLevelsInEveryState() {
        db->UpdateStage(900, "test", "2020-01-01 00:00:00", 2, 0, "{}", 0, 50.0f, 1);
        // State n goes to level 9000 + n with sort order 5 - n: 9000 gets 5.0 and 9004 gets 1.0.
        // The last digit of an id therefore tells which state came back.
        for (int state = 0; state <= 4; ++state)
            db->UpdateLevel(9000 + state, 900, 1, "2020-01-01 00:00:00", state, "", 0, 5.0f - state, 1);
    }
    PlayerData player{prefs}; // outlives the store it is attached to
    std::unique_ptr<LocalDB> db;
};

} // namespace

// Players see states 2, 3 and 4, and the tester flag adds state 1; state 0 shows up for neither.
// The flag is changed on an open store and takes effect on the next call.
TEST_F(ContentLookups, PlayersListLiveAndLaterStatesBetaTestersAlsoReview) {
    AddLevelsInEveryState();
    // sort_order descends with the state, so the list comes back reversed.
    EXPECT_EQ(Ids(db->GetStageLevels(900)), (std::vector<int>{9004, 9003, 9002}));
    db->isBetaTester = true;
    EXPECT_EQ(Ids(db->GetStageLevels(900)), (std::vector<int>{9004, 9003, 9002, 9001}));
}

TEST_F(ContentLookups, StageIdOfALevelOnlyForReviewAndLive) {
    AddLevelsInEveryState();
    // States 1 and 2 answer their stage. States 0, 3 and 4 and an unknown id all answer 0, so a
    // caller cannot tell a missing level from one in another state.
    const std::vector<std::pair<int, int>> cases = {{9000, 0}, {9001, 900}, {9002, 900},
                                                    {9003, 0}, {9004, 0},   {12345, 0}};
    for (const auto& [level, stage] : cases) EXPECT_EQ(db->GetStageIDforLevel(level), stage) << level;
}

TEST_F(ContentLookups, StagesOfBothPickersAndNotTheHiddenOne) {
    // With a sort order of 0.5 this stage comes before the packaged ones, which is why it can be
    // expected at the front of both lists.
    db->UpdateStage(901, "both", "", 2, 0, "{}", 0, 0.5f, 0);
    db->UpdateStage(902, "review", "", 1, 0, "{}", 0, 0.6f, 1);
    EXPECT_EQ(Ids(db->GetStages(1)).front(), 901);
    EXPECT_EQ(Ids(db->GetStages(2)).front(), 901);
    const auto main = Ids(db->GetStages(1));
    EXPECT_EQ(std::count(main.begin(), main.end(), 902), 0);
    // An experiment that keeps the regular first stage leaves out the other stage it names.
    RecordingServices services;
    // The value lists stage:level pairs separated by commas. The preference below holds the
    // regular first stage, so 901 is the named stage that was not chosen, and it has to vanish
    // from both lists.
    services.remoteValues["first_level_id_by_stage"] = "106:1046,901:9011";
    prefs.SetInt("first_stage_id", GameGlobals::first_stage_id);
    // 901 led both lists up to here with the same row in the table, so its absence afterwards
    // comes from the attached services and preferences and not from the row.
    db->AttachPlayerData(player, nullptr, services.All());
    const auto hidden1 = Ids(db->GetStages(1));
    const auto hidden2 = Ids(db->GetStages(2));
    EXPECT_EQ(std::count(hidden1.begin(), hidden1.end(), 901), 0);
    EXPECT_EQ(std::count(hidden2.begin(), hidden2.end(), 901), 0);
}

TEST_F(ContentLookups, FutureReleaseDateHidesAStageFromPlayersOnly) {
    // Two hours are 7200 seconds. The check against 7000 leaves 200 seconds for rounding to whole
    // seconds and for a slow run.
    const std::string soon = DbDate::FormatUtc(std::chrono::system_clock::now() + std::chrono::hours(2));
    db->UpdateStage(903, "soon", "", 2, 0, "{\"release_date\":\"" + soon + "\"}", 0, 60.0f, 1);
    const Stage stage = *db->GetStageForID(903);
    EXPECT_GT(db->SecondsTilRelease(stage), 7000);
    EXPECT_FALSE(db->IsReleased(stage));
    db->isBetaTester = true;
    // The same Stage copy now answers 0 instead of about 7200, so the exception for testers comes
    // from the store and not from the record.
    EXPECT_EQ(db->SecondsTilRelease(stage), 0);
    EXPECT_TRUE(db->IsReleased(stage));
}

TEST_F(ContentLookups, PastReleaseDateCountsNegative) {
    // The blanks around the object belong to the test: the date must still be found when the text
    // does not begin with a brace.
    db->UpdateStage(904, "past", "", 2, 0, " {\"release_date\":\"2020-01-01 00:00:00\"} ", 0, 61.0f, 1);
    const Stage stage = *db->GetStageForID(904);
    // The count goes below zero for a past date instead of stopping at 0, so callers have to treat
    // zero and less alike as released.
    EXPECT_LT(db->SecondsTilRelease(stage), 0);
    EXPECT_TRUE(db->IsReleased(stage));
}

// One comparison of an app version with the stagedata of a stage. needsUpdate serves two checks,
// directly for the version rule and negated for the release.
struct RequiredVersionCase {
    const char* app;
    const char* stagedata;
    bool needsUpdate;
};

class RequiredVersionTest : public ::testing::TestWithParam<RequiredVersionCase> {};

// None of the cases carries a release date, so the version rule decides alone and IsReleased has
// to be the exact opposite of NeedToUpdateAppVersion.
TEST_P(RequiredVersionTest, ComparesNumberByNumber) {
    Stage stage;
    stage.id = 5;
    stage.state = 2;
    stage.stagedata = GetParam().stagedata;
    StageReleaseRules rules;
    rules.appVersion = GetParam().app;
    EXPECT_EQ(stage.NeedToUpdateAppVersion(rules), GetParam().needsUpdate);
    EXPECT_EQ(stage.IsReleased(true, rules), !GetParam().needsUpdate);
}

// Versions are compared place by place: 1.10.0 against 1.9.9 ties on 1 and then wins with 10 over
// 9, while text order would stop at the character 1 before 9. A requirement that is empty, not
// numeric, not a string or inside unreadable JSON demands nothing, so such a stage stays open
// instead of being locked for everyone.
INSTANTIATE_TEST_SUITE_P(
    Store, RequiredVersionTest,
    ::testing::Values(RequiredVersionCase{"1.0", R"({"required_app_version":"1.0.1"})", false}, // 1.0 counts as 1.0.5
                      RequiredVersionCase{"1.0.0", R"({"required_app_version":"1.0.1"})", true},
                      RequiredVersionCase{"1.2", R"({"required_app_version":"1.2.0"})", true}, // missing is lower
                      RequiredVersionCase{"1.2.0", R"({"required_app_version":"1.2"})", false},
                      RequiredVersionCase{"1.10.0", R"({"required_app_version":"1.9.9"})", false}, // not text order
                      RequiredVersionCase{"2.0.0", R"({"required_app_version":"10.0"})", true},
                      RequiredVersionCase{"1.0.0", R"({"required_app_version":""})", false},
                      RequiredVersionCase{"1.0.0", R"({"required_app_version":"one.two"})", false},
                      RequiredVersionCase{"1.0.0", R"({"required_app_version":5})", false},
                      RequiredVersionCase{"1.0.0", "not json", false}, RequiredVersionCase{"1.0.0", "", false}));

TEST(StageRules, UnlockAllLiftsTheVersionRule) {
    Stage stage;
    stage.stagedata = R"({"required_app_version":"9.0"})";
    StageReleaseRules rules;
    rules.appVersion = "1.0.0";
    EXPECT_TRUE(stage.NeedToUpdateAppVersion(rules));
    // Stage and app version stay the same, 1.0.0 against a required 9.0. Only the flag in the
    // rules changes, and it outranks the requirement.
    rules.allLevelsUnlocked = true;
    EXPECT_FALSE(stage.NeedToUpdateAppVersion(rules));
}

TEST_F(ContentLookups, UpdateAvailableComparesWithTheStoreVersion) {
    // The fixture starts the store as version 1.0.0, and the offered version must be strictly
    // higher: 1.0.1 is an update, an equal version is not. Text without numbers must not announce
    // one either.
    EXPECT_TRUE(db->IsUpdateAvailable("1.0.1"));
    EXPECT_FALSE(db->IsUpdateAvailable("1.0.0"));
    EXPECT_FALSE(db->IsUpdateAvailable("")); // counts as 1.0, below 1.0.0
    EXPECT_FALSE(db->IsUpdateAvailable("garbage"));
}

TEST_F(ContentLookups, OldGridIsConvertedOnRead) {
    LevelData old;
    old.level_id = 9100;
    // 128 cells are the old grid of 8 by 16; the new grid has 12 by 18, which makes 216.
    old.soilItems.assign(128, 1);
    Level level;
    level.id = 9100;
    level.leveldata = old.ToJson();
    testsupport::LogCapture log;
    const LevelData data = LocalDB::GetLevelDataForLevel(level);
    // Has to stop the test on failure, because the loop below reads up to index 11 + 17 * 12 =
    // 215.
    ASSERT_EQ(data.soilItems.size(), 216u);
    EXPECT_TRUE(log.Contains("new soil items:216"));
    // The old block lands in the middle of the new grid with a margin of two cells on each side.
    // Cell (2,2) at index 26 keeps the old 1, while its neighbour (1,2) at index 25 is margin and
    // holds 2. As the old cells are all 1, this checks where the block lies, not the order of the
    // cells within it.
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(data.soilItems[x + y * 12], (x >= 2 && x <= 9 && y >= 2 && y <= 15) ? 1 : 2) << x << "," << y;
}

TEST_F(ContentLookups, EmptyOrBrokenTextGivesANewDefinitionForTheRecord) {
    // Three ways to have no definition: no text, text that does not parse, and valid JSON that is
    // not an object. Each must give the default grid, but with the id of the record instead of the
    // default one.
    for (const char* text : {"", "{broken", "[1,2]"}) {
        Level level;
        level.id = 9200;
        level.leveldata = text;
        const LevelData data = LocalDB::GetLevelDataForLevel(level);
        EXPECT_EQ(data.level_id, 9200) << text;
        EXPECT_EQ(data.soilItems, LevelData().soilItems) << text;
    }
}

TEST_F(ContentLookups, LevelIdOfTheDefinition) {
    Level level;
    level.id = 9300;
    // An id of 0 counts as not set and is filled in from the record. A different id such as 77 is
    // kept as it stands and merely reported in the log.
    level.leveldata = R"({"level_id":0})";
    EXPECT_EQ(LocalDB::GetLevelDataForLevel(level).level_id, 9300);
    level.leveldata = R"({"level_id":77})";
    testsupport::LogCapture log;
    EXPECT_EQ(LocalDB::GetLevelDataForLevel(level).level_id, 77);
    EXPECT_TRUE(log.Contains("level_id mismatch:9300 77"));
}

TEST_F(ContentLookups, LevelWritersInsertUpdateOrOnlyLog) {
    // The first call finds no row and inserts it; the second call with the same id overwrites that
    // row, moving the level from stage 106 to 107.
    db->UpdateLevel(9400, 106, 3, "2021-01-01 00:00:00", 2, "{}", 2, 9.5f, 1);
    auto level = db->GetLevelForID(9400);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->uploaded, 1);
    EXPECT_FLOAT_EQ(level->sort_order, 9.5f);
    db->UpdateLevel(9400, 107, 3, "2021-02-01 00:00:00", 1, "{\"a\":1}", 3, 1.5f, 1);
    EXPECT_EQ(db->GetLevelForID(9400)->stage_id, 107);
    EXPECT_EQ(db->GetDiffcultyOfLevelID(9400), 3);
    // An unknown level answers difficulty 0 instead of failing.
    EXPECT_EQ(db->GetDiffcultyOfLevelID(9401), 0);

    testsupport::LogCapture log;
    // Unlike UpdateLevel, this writer does not create a missing row. It logs the id and leaves the
    // table as it was.
    db->UpdateLevelData(9401, "{}", 0);
    EXPECT_TRUE(log.Contains("UpdateLevel 9401 was not in db"));
    EXPECT_FALSE(db->GetLevelForID(9401));

    // InsertNewLevel takes the creator from the user id of the store, so the id must be set first.
    // It is text here and arrives as the number 42 in the record.
    db->user_id = "42";
    db->InsertNewLevel(9402, 0, 1.0f, 0);
    const auto made = db->GetLevelForID(9402);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->creator, 42);
    EXPECT_EQ(made->uploaded, 0);
    // Asks the table directly, because the string in the record cannot tell NULL from an empty
    // text.
    EXPECT_TRUE(db->ContentConnection().Rows("SELECT id FROM Level WHERE id = 9402 AND leveldata IS NULL").size() == 1);
    EXPECT_EQ(Ids(db->GetLevelsByCreator("42")), (std::vector<int>{9402}));
}

TEST_F(ContentLookups, ShowroomListsRecentReviewLevelsOnly) {
    const auto now = std::chrono::system_clock::now();
    // The three rows lie in the same stage and the other two each miss one condition: 9501 is 16
    // days old, and 9502 has state 2 instead of 1.
    db->UpdateLevel(9500, -1, 1, DbDate::FormatLocal(now), 1, "", 0, 0, 1);
    db->UpdateLevel(9501, -1, 1, DbDate::FormatLocal(now - std::chrono::hours(24 * 16)), 1, "", 0, 0, 1);
    db->UpdateLevel(9502, -1, 1, DbDate::FormatLocal(now), 2, "", 0, 0, 1);
    EXPECT_EQ(Ids(db->GetShowroomLevels()), (std::vector<int>{9500}));
}

TEST_F(ContentLookups, PlainSolutionsAreStoredCompressed) {
    const std::string json = R"({"sectionList":[]})";
    ASSERT_TRUE(db->UpdateSolution(1046, json, "2021-01-01 00:00:00", 1));
    const auto stored = db->GetLevelSolution(1046);
    ASSERT_TRUE(stored);
    // Plain JSON begins with a brace, so another first character shows that the text was
    // compressed on the way in. Decompressing must then give back the same JSON.
    EXPECT_NE(stored->solution.front(), '{');
    EXPECT_EQ(StringCompressor::DecompressString(stored->solution), json);
    // Already compressed: stored as it is, updating the same row.
    ASSERT_TRUE(db->UpdateSolution(1046, stored->solution, "2021-02-01 00:00:00", 0));
    // A second round of compression would change this text, and one call of DecompressString would
    // no longer lead back to the JSON.
    EXPECT_EQ(db->GetLevelSolution(1046)->solution, stored->solution);
    EXPECT_EQ(db->GetLevelSolution(1046)->uploaded, 0);
}

TEST_F(ContentLookups, NewSolutionIsStampedInTheStoreDateForm) {
    const LevelSolution made = db->GetOrCreateSolution(9600);
    EXPECT_TRUE(DbDate::ParseUtc(made.last_change)) << made.last_change;
    EXPECT_EQ(made.solution, "");
    EXPECT_EQ(made.uploaded, 0);
    // Reading the row again shows that the new solution was written to the table and not just
    // returned.
    EXPECT_EQ(db->GetLevelSolution(9600)->last_change, made.last_change);
}

TEST_F(ContentLookups, FailedStatementAnswersAnErrorNotOneRow) {
    testsupport::LogCapture log;
    // The normal answer is the number of changed rows, so a failure needs a value of its own. The
    // valid statement further down changes the one row of level 1046 and answers 1.
    EXPECT_EQ(LocalDB::ExecuteNonQuery(db->ContentConnection(), "UPDATE NoSuchTable SET a = ?", {std::int64_t{1}}),
              Database::kError);
    EXPECT_TRUE(log.Contains("MySQL error: no such table: NoSuchTable"));
    EXPECT_EQ(LocalDB::ExecuteNonQuery(db->ContentConnection(), "UPDATE Level SET difficulty = ? WHERE id = ?",
                                       {std::int64_t{3}, std::int64_t{1046}}),
              1);
}

TEST_F(ContentLookups, ValuesAreBoundNeverSpliced) {
    // The quote would end a spliced literal early and let the rest run as SQL. The text is used as
    // key and as value, so both places are checked: it must read back unchanged, and the Level
    // table must still answer.
    const std::string hostile = "x'); DROP TABLE Level; --";
    db->UpdateLocalization(hostile, "en", hostile);
    EXPECT_EQ(db->GetLocalizationForKey(hostile)->en, hostile);
    EXPECT_TRUE(db->GetLevelForID(1046));
}

TEST_F(ContentLookups, FeedbackUnreadByOthersAndTheLevelIdSpelling) {
    db->user_id = "7";
    // The author of this entry is the user of the store, and one's own feedback never counts as
    // unread. The entry of user 8 below does.
    db->UpdateLevelFeedback(1, 7, 1046, "mine", "2021-01-01 00:00:00", "me");
    EXPECT_FALSE(db->HasUnreadFeedback(1046));
    db->UpdateLevelFeedback(2, 8, 1046, "theirs", "2021-01-01 00:00:00", "them");
    EXPECT_TRUE(db->HasUnreadFeedback(1046));
    db->SetFeedbackIsRead(1046);
    EXPECT_FALSE(db->HasUnreadFeedback(1046));
    // An update keeps the read flag.
    db->UpdateLevelFeedback(2, 8, 1047, "edited", "2021-01-02 00:00:00", "them");
    // The odd spelling leveL_id is also the name of the column in the player file. Column names
    // are compared with the record letter by letter, so renaming one side alone breaks the match.
    EXPECT_EQ(db->GetLevelFeedbackForID(2)->leveL_id, 1047);
    EXPECT_EQ(db->GetLevelFeedbackForID(2)->unread, 0);
}

TEST_F(ContentLookups, MarksUpdateBothFilesAndTheLaterOneIsAnswered) {
    db->UpdateVersion("brand_new", "2022-03-03 03:03:03");
    EXPECT_EQ(VersionMarks::GetVersion(db->PlayerConnection(), "brand_new"), "2022-03-03 03:03:03");
    // The player file is attached to this connection and has a Version table too. The main prefix
    // makes sure that the content file is the one being read.
    EXPECT_EQ(db->ContentConnection().Rows("SELECT last_change FROM main.Version WHERE name = 'brand_new'").size(), 1u);
    // A newer content mark moves the answer forward; an older one does not.
    VersionMarks::UpdateVersion(db->ContentConnection(), "brand_new", "2023-01-01 00:00:00");
    EXPECT_EQ(db->GetVersion("brand_new"), "2023-01-01 00:00:00");
    // The player file still holds 2022 from the first call. Against 2023 the content mark wins,
    // against 2020 the player mark does.
    VersionMarks::UpdateVersion(db->ContentConnection(), "brand_new", "2020-01-01 00:00:00");
    EXPECT_EQ(db->GetVersion("brand_new"), "2022-03-03 03:03:03");
    // A mark that was never set answers this early date, so it loses against later marks when the
    // two files are compared.
    EXPECT_EQ(VersionMarks::GetVersion(db->PlayerConnection(), "never"), "2019-01-01 00:00:00");
}

TEST_F(ContentLookups, AppConfigReadsWithDefaults) {
    RecordTable<app_config>(db->ContentConnection()).Insert({"n", "12"});
    RecordTable<app_config>(db->ContentConnection()).Insert({"f", "0.25"});
    // Values are stored as text and converted on reading. Text that is not a number gives the
    // caller's default, just as a missing name does.
    RecordTable<app_config>(db->ContentConnection()).Insert({"bad", "x"});
    EXPECT_EQ(db->GetAppConfigInt("n", 3), 12);
    EXPECT_EQ(db->GetAppConfigInt("bad", 3), 3);
    EXPECT_EQ(db->GetAppConfigInt("missing", 3), 3);
    EXPECT_FLOAT_EQ(db->GetAppConfigFloat("f", 1.0f), 0.25f);
    EXPECT_EQ(db->GetAppConfigString("missing"), "");
}

TEST(LocalizationRecord, LanguageColumns) {
    Localization row;
    row.en = "Level";
    row.zhHant = "關卡";
    row.de = "Stufe";
    row.description = "note";
    // An empty code, a language without a column such as th, and the name of a column that is no
    // language all end at the English text.
    const std::vector<std::pair<const char*, std::string>> cases = {{"en", "Level"}, {"", "Level"},
                                                                    {"th", "Level"}, {"zh-Hant", "關卡"},
                                                                    {"de", "Stufe"}, {"description", "Level"}};
    for (const auto& [code, text] : cases) EXPECT_EQ(row.GetLocalizedValue(code), text) << code;
}
