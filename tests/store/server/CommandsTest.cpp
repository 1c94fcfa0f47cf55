/*
 * Sends ServerLink's commands to a local fixture server or a scripted client and checks both the
 * posts and what the store keeps afterwards. A call only starts a post; Settle or Pump then runs
 * frames until the reply has been applied, so assertions come after one of them. Server mode, user
 * id and hooks are set up before the send they should affect, and each test starts with its own
 * clock and link.
 */
#include <gtest/gtest.h>

#include "store/LocalDB.h"
#include "store/commands/SyncAppConfigCommand.h"
#include "tests/store/server/LinkFixture.h"

namespace {

using Names = std::vector<std::string>;

// The server logs the fields as a list of pairs, not as an object, so order and repeated names
// survive: wizards/sync_solution.php sends user_id twice.
Names FieldNames(const nlohmann::json& request) {
    Names names;
    for (const auto& pair : request["fields"]) names.push_back(pair[0]);
    return names;
}

class Commands : public LinkFixture {};

// Every command's script and field order, as the server received them.
TEST_F(Commands, EveryCommandSendsItsFieldsInOrder) {
    ASSERT_TRUE(server.running());
    Connect();
    db->user_id = "42";
    const int level = db->GetStageLevels(db->first_stage_id()).front().id;
    ASSERT_TRUE(db->GetLevelSolution(level)) << "the shipped levels have solutions";
    LevelStats stats;
    stats.level_id = level;
    // The send is held as a function so that it runs inside the loop, after the log is cleared,
    // and not while the table is built.
    struct Case {
        std::string script;
        std::function<void()> send;
        Names fields;
    };
    // The order belongs to the check, because the checksum covers the pairs as they are joined. It
    // differs from script to script: sync_levels.php starts with user_id, sync_stages.php with
    // last_sync.
    const std::vector<Case> cases = {
        {"sync_levels.php", [&] { link->SyncLevels("2019-01-01 00:00:00"); }, {"user_id", "last_sync"}},
        {"sync_stages.php", [&] { link->SyncStages("2019-01-01 00:00:00"); }, {"last_sync", "user_id"}},
        {"sync_solutions.php",
         [&] { link->SyncSolutions("2019-01-01 00:00:00", 100); },
         {"last_sync", "user_id", "limit"}},
        {"sync_products.php",
         [&] { link->SyncProducts("2019-01-01 00:00:00"); },
         {"last_sync", "user_id", "device_type"}},
        {"sync_app_config.php",
         [&] { std::make_shared<SyncAppConfigCommand>(link->context())->Execute(); },
         {"last_sync", "user_id"}},
        {"wizards/sync_my_levels.php", [&] { link->SyncMyLevels(); }, {"user_id", "last_sync", "get_solutions"}},
        {"wizards/sync_showroom.php", [&] { link->SyncShowroom(); }, {"user_id", "last_sync"}},
        {"wizards/sync_solution.php",
         [&] { link->SyncSolution(level); },
         {"user_id", "level_id", "last_change", "user_id"}},
        {"get_solution.php", [&] { link->GetSolution(level); }, {"user_id", "level_id"}},
        {"wizards/get_specific_level.php",
         [&] { link->GetSpecificLevel(level); },
         {"user_id", "last_level_change", "level_id"}},
        {"get_current_date.php", [&] { link->GetCurrentDate({}); }, {}},
        {"wizards/set_level_rating.php", [&] { link->SetLevelRating(level, 4); }, {"user_id", "level_id", "rating"}},
        {"set_CavesUnlocked.php", [&] { link->UpdateCaveLevel(2); }, {"user_id", "CavesUnlocked"}},
        {"set_device_token.php", [&] { link->UpdateDeviceToken("tok"); }, {"user_id", "device_type", "device_token"}},
        {"set_HappinessMeterValue.php", [&] { link->UpdateHappinessPoints(9); }, {"user_id", "HappinessMeterValue"}},
        {"level_restart.php", [&] { link->UpdateLevelRestart(level); }, {"user_id", "level_id"}},
        {"level_solution_unlocked.php", [&] { link->UpdateLevelSolutionUnlocked(level); }, {"user_id", "level_id"}},
        {"set_currencystars.php", [&] { link->UpdateStars(5); }, {"user_id", "stars"}},
        {"set_coins.php", [&] { link->UploadCoins(120); }, {"user_id", "coins"}},
        {"set_coins_total.php", [&] { link->UploadTotalCoins(300); }, {"user_id", "coins_total"}},
        {"consume_solutions.php", [&] { link->ConsumeSolution(2); }, {"user_id", "solutions"}},
        {"level_skipped.php", [&] { link->ReportLevelSkipped(level); }, {"user_id", "level_id", "skipped"}},
        {"set_FurnitureDetails.php",
         [&] { link->UploadFurnitureDetails("1_0_0_100"); },
         {"user_id", "Furnituredetails"}},
        {"set_levelstats.php",
         [&] { link->UploadLevelStats(stats, true, {}); },
         {"user_id", "level_id", "unlocked", "solved", "solution_unlocked", "time_spent", "restarts", "solved_times",
          "stars", "p1", "p2", "cohort", "first_app_version", "solved_levels", "important"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        server.ClearLog();
        c.send();
        // Waits for this command's replies and retries, so no late post lands in the next case's
        // log.
        Settle();
        // Applying a sync may upload statistics too; only the command's own post counts.
        const auto requests = server.Requests(c.script);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(FieldNames(requests[0]), c.fields);
        EXPECT_TRUE(requests[0]["checksum_ok"].get<bool>());
    }
    // Designers also send the editor flag with the level and solution syncs.
    db->isWizard = true;
    server.ClearLog();
    link->SyncLevels("2019-01-01 00:00:00");
    link->SyncSolutions("2019-01-01 00:00:00", 100);
    link->SyncStages("2019-01-01 00:00:00");
    Settle();
    // The flag takes a different place in each script: second for levels, first for solutions. The
    // stage sync stays as it was.
    EXPECT_EQ(FieldNames(server.Requests("sync_levels.php").at(0)), (Names{"user_id", "unity_editor", "last_sync"}));
    EXPECT_EQ(FieldNames(server.Requests("sync_solutions.php").at(0)),
              (Names{"unity_editor", "last_sync", "user_id", "limit"}));
    EXPECT_EQ(FieldNames(server.Requests("sync_stages.php").at(0)), (Names{"last_sync", "user_id"}));
}

// Sends and the waits between them, on the test's frame clock.
struct Attempts {
    std::vector<double> at;
    std::vector<double> Waits() const {
        std::vector<double> waits;
        for (std::size_t i = 1; i < at.size(); ++i) waits.push_back(at[i] - at[i - 1]);
        return waits;
    }
};

TEST_F(Commands, AFailingStartUpSyncIsTriedSixteenTimesThenCountsAsDone) {
    Attempts attempts;
    ConnectScripted([&](const platform::HttpRequest&) {
        attempts.at.push_back(now);
        return platform::ScriptedHttpClient::Reply("down", 500);
    });
    link->SyncLevels(db->GetVersion("levels"));
    // The flag turns true although every reply failed: it says that the sync has ended, not that
    // it worked.
    ASSERT_TRUE(Pump([&] { return link->isLevelSyncCompleted; }));
    Settle();
    ASSERT_EQ(attempts.at.size(), 16u);
    const auto waits = attempts.Waits();
    // Retry n waits 0.5 * n seconds: 0.5 after the first send, 7.5 before the sixteenth, 60 in
    // all. These are frame-clock seconds, so Pump passes them in far less real time. A retry fires
    // on the first frame after it is due, and the 0.06 leaves room for one frame of 0.05.
    for (std::size_t n = 0; n < waits.size(); ++n) EXPECT_NEAR(waits[n], 0.5 * (n + 1), 0.06) << "retry " << n + 1;
    // The mark has not moved, so a later sync asks from the same date again.
    EXPECT_EQ(db->GetVersion("levels"), "2019-01-01 00:00:00");
}

TEST_F(Commands, RepliesMoveMarksOnlyWhenTheyCarryData) {
    ASSERT_TRUE(server.running());
    Connect();
    db->user_id = "42";
    const int level = db->GetStageLevels(db->first_stage_id()).front().id;
    // The pack name is meant to match nothing here, yet the row still moves the products mark: the
    // mark follows the data received, not the rows that matched.
    server.Put("products",
               {{{"pack_name", "no-such-pack"}, {"solutions", 99}, {"last_change", "2030-01-01 00:00:00"}}});
    server.Put("solutions",
               {{{"level_id", level}, {"solution", "compressed-text"}, {"last_change", "2030-01-02 00:00:00"}}});
    link->SyncProducts(db->GetVersion("products"));
    link->SyncSolutions(db->GetVersion("solutions"), 100);
    Settle();
    EXPECT_NE(db->GetVersion("products"), "2019-01-01 00:00:00");
    EXPECT_EQ(db->GetLevelSolution(level)->solution, "compressed-text");

    const std::string stagesMark = db->GetVersion("stages");
    int notifications = 0;
    hooks.scheduleLocalNotifications = [&] { ++notifications; };
    // A new link is built once the hook is in place; the store and its marks stay, as Connect
    // replaces the link alone.
    Connect();
    server.SetMode("status0");
    link->SyncStages(stagesMark);
    link->SyncLevels(db->GetVersion("levels"));
    Settle();
    EXPECT_EQ(db->GetVersion("stages"), stagesMark);
    EXPECT_EQ(notifications, 1) << "the unlock check and notifications run without data too";
    EXPECT_TRUE(link->isLevelSyncCompleted);

    // The checksum refusal is a failure: retried, then the level sync still ends.
    Connect();
    server.SetMode("error-1000");
    link->SyncLevels(db->GetVersion("levels"));
    EXPECT_TRUE(Pump([&] { return link->isLevelSyncCompleted; }, 30.0));
}

TEST_F(Commands, ABalanceThatIsNotStoredMarksTheLoginFailedOthersDoNot) {
    ASSERT_TRUE(server.running());
    Connect();
    server.SetMode("500");
    // Cleared first, so that any of the three failing calls below would show if it set the flag.
    player->SetLastLoginFailed(false);
    link->ReportLevelSkipped(1050);
    link->UploadTotalCoins(5);
    link->GetCurrentDate({});
    Settle();
    EXPECT_FALSE(player->LastLoginFailed());
    link->UploadCoins(7);
    Settle();
    EXPECT_TRUE(player->LastLoginFailed());
    // An error reply to a balance is a failed upload too.
    player->SetLastLoginFailed(false);
    server.SetMode("ok");
    // The server answers normally again, so the failure comes from the user id alone and not from
    // a broken transport.
    db->user_id = "no-such-user";
    link->UpdateStars(3);
    Settle();
    EXPECT_TRUE(player->LastLoginFailed());
}

TEST_F(Commands, StatisticsWaitForAUserId) {
    ASSERT_TRUE(server.running());
    Connect();
    const int level = db->GetStageLevels(db->first_stage_id()).front().id;
    // Unlocking changes the level's statistics, which would be posted if a user id were set. The
    // row keeps uploaded at 0 and so stays pending for the check further down.
    db->UnlockLevel(level, true);
    Settle();
    EXPECT_EQ(server.Requests("set_levelstats.php").size(), 0u) << "no upload under user 0";
    EXPECT_EQ(db->GetLevelStats(level)->uploaded, 0);

    server.SetUser("17", nlohmann::json::object());
    db->user_id = "17";
    db->CheckLevelStatsToUpload(false);
    Settle();
    EXPECT_EQ(server.Requests("set_levelstats.php").size(), 1u);
    EXPECT_EQ(db->GetLevelStats(level)->uploaded, 1);
}

TEST_F(Commands, DateQueryAnswersEvenAnErrorReply) {
    ASSERT_TRUE(server.running());
    Connect();
    server.SetMode("error-1000");
    std::vector<std::pair<bool, std::string>> answers;
    link->GetCurrentDate([&](bool ok, const std::string& date) { answers.emplace_back(ok, date); });
    // Settling between the two queries keeps the first under the error mode and fixes the order of
    // the answers.
    Settle();
    server.SetMode("ok");
    link->GetCurrentDate([&](bool ok, const std::string& date) { answers.emplace_back(ok, date); });
    Settle();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0].first);
    EXPECT_TRUE(answers[1].first);
    // 19 is the length of a date such as "2019-01-01 00:00:00".
    EXPECT_EQ(answers[1].second.size(), 19u);
}

} // namespace

namespace {

TEST_F(Commands, ReadsOfItemsTheDeviceAlreadyHasAskOnlyWhatIsNeeded) {
    ASSERT_TRUE(server.running());
    int hooked = 0;
    hooks.didGetSpecificLevel = [&](int id) { hooked = id; };
    Connect();
    db->user_id = "42";
    // With level 9990 already in the store as a new one, GetSpecificLevel calls the hook without
    // asking the server.
    db->InsertNewLevel(9990, db->first_stage_id(), 99.0f, 0);
    link->GetSpecificLevel(9990);
    link->SyncSolution(9991);
    Settle();
    EXPECT_EQ(hooked, 9990) << "a level still new here is the designer's own";
    EXPECT_TRUE(server.Requests("wizards/get_specific_level.php").empty());
    EXPECT_TRUE(server.Requests("wizards/sync_solution.php").empty());
    // For 9991, which this test does not add, the solution is asked for with get_solution.php and
    // not with wizards/sync_solution.php.
    EXPECT_EQ(server.Requests("get_solution.php").size(), 1u);
}

} // namespace
