/*
 * Starts the game against a local fixture server and checks both sides: the requests the server
 * logged and what the game stored, showed and reported. Start links a run to the server,
 * RunRealtime steps frames until a condition holds, and Quiet tells when the traffic has settled,
 * after which the request log can be read. Server and data folder belong to the fixture, so a test
 * can end one run and start another that finds the same stored data. The last test keeps the
 * server set but takes the connection away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "engine/Time.h"
#include "level/startup/MainSceneScript.h"
#include "monetisation/CloudService.h"
#include "monetisation/GJAnalyticsManager.h"
#include "platform/services/simulated/FixedConnectivity.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "store/ServerLink.h"
#include "support/FixtureServer.h"
#include "tests/level/startup/GameRun.h"

namespace {

// The game against the fixture server: replies take real time, so frames
// are spaced out a little.
class ServerStart : public ::testing::Test {
protected:
    std::unique_ptr<GameRun> Start() {
        // Uses the fixture's folder, so a second Start in the same test continues from what the
        // first run stored.
        auto run = std::make_unique<GameRun>(data.path());
        ServerSettings settings;
        settings.server_url = server.BaseUrl();
        settings.secret = server.key();
        // Set before the first frame, so the start-up already finds the server.
        run->session.SetServerSettings(settings);
        return run;
    }
    static bool RunRealtime(GameRun& run, const std::function<bool()>& done, double seconds = 30.0) {
        // The limit is in real time, not in frames, because the replies do not follow the game's
        // clock.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // Asked before each frame, so a condition that already holds runs no frame at all.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // A returning player stops at the menu; the tap takes the run on to the level that
            // most conditions wait for.
            if (UIManager::state == GameState::mainView && run.MenuShown()) run.Tap("Button Play");
            run.engine.Frame(GameRun::frame);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    static bool LevelShown() {
        // Tests the instance before reading through it, as this is also asked in early frames when
        // there may be no game manager.
        return UIManager::state == GameState::gameView && GameManager::instance &&
               !GameManager::instance->buildRunning && GameManager::instance->levelData;
    }
    // Settled means that no request is under way and no delayed call is waiting on the
    // connection's timer. Without a link the answer is false, so waiting for it would run into the
    // time limit.
    static bool Quiet(GameRun& run) {
        ServerLink* link = run.session.serverLink();
        return link && link->connection().InFlight() == 0 && link->connection().timer().Waiting() == 0;
    }
    // The value of a field of a logged request.
    static std::string Field(const nlohmann::json& request, const std::string& name) {
        // The fields are logged as pairs of name and value, and the first match counts. A missing
        // field gives a text that no expected value equals.
        for (const auto& pair : request["fields"])
            if (pair[0] == name) return pair[1];
        return "<none>";
    }

    // The runs are local to the tests, so they are gone before the server and the folder are.
    testsupport::FixtureServer server;
    testsupport::TempDir data;
};

TEST_F(ServerStart, AFirstStartSyncsSignsInAndUploadsTheOfflineRows) {
    ASSERT_TRUE(server.running());
    auto run = Start();
    ASSERT_TRUE(RunRealtime(*run, LevelShown));
    // The level can be on screen while uploads are still under way, so the log is read only after
    // this second wait.
    ASSERT_TRUE(RunRealtime(*run, [&] { return Quiet(*run); }));
    LocalDB& db = *run->session.localDB();
    EXPECT_TRUE(db.isLoggedIn);
    EXPECT_EQ(run->session.preferences().GetString("user_id"), "17");
    for (const auto& [mark, script] :
         {std::pair{"stages", "sync_stages.php"}, std::pair{"levels", "sync_levels.php"},
          std::pair{"solutions", "sync_solutions.php"}, std::pair{"products", "sync_products.php"}}) {
        const auto requests = server.Requests(script);
        ASSERT_EQ(requests.size(), 1u) << script;
        // The version kept for each table must be the last_sync of the server's reply, compared as
        // text.
        EXPECT_EQ(db.GetVersion(mark), requests[0]["reply"]["last_sync"].get<std::string>()) << mark;
    }
    // The first level's row, made offline before the sign-in, went up under the new id.
    const auto uploads = server.Requests("set_levelstats.php");
    ASSERT_FALSE(uploads.empty());
    bool firstLevelSent = false;
    for (const auto& upload : uploads) {
        EXPECT_EQ(Field(upload, "user_id"), "17");
        const int level = std::stoi(Field(upload, "level_id"));
        // Gathers over all uploads, since the first level's row may be any one of them.
        firstLevelSent |= level == db.first_level_id();
        EXPECT_EQ(db.GetLevelStats(level)->uploaded, 1) << level;
    }
    EXPECT_TRUE(firstLevelSent);
    // Every post reports its outcome as an app-health event.
    const auto events = run->session.cloud().log.Calls("analytics", "LogEvent");
    // The whole name and value pair is looked for among the parameters, so an event for another
    // endpoint does not match.
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const nlohmann::json& e) {
        const nlohmann::json endpoint = {{"name", "endpoint"}, {"value", "signin.php"}};
        const auto& p = e["parameters"];
        return e["name"] == "app_api_connected" && std::find(p.begin(), p.end(), endpoint) != p.end();
    }));
}

TEST_F(ServerStart, AServerThatFailsEverythingStillLetsThePlayerPlayAndALaterStartPushesBalances) {
    ASSERT_TRUE(server.running());
    server.SetMode("500");
    {
        auto run = Start();
        ASSERT_TRUE(RunRealtime(*run, LevelShown, 60.0));
        EXPECT_TRUE(run->session.localDB()->isLoginFailed);
        EXPECT_TRUE(run->session.playerData()->LastLoginFailed());
        // Changed while the log-in has failed, so this balance has to wait in the store for the
        // next start.
        run->session.playerData()->SetCoins(42);
    }
    server.SetMode("ok");
    // Forgets the requests of the failed start, so that the counts below cover the second one
    // only.
    server.ClearLog();
    auto run = Start();
    // Both are awaited, because the level can be shown without a sign-in, as the first run has
    // just proved.
    ASSERT_TRUE(RunRealtime(*run, [&] { return LevelShown() && run->session.localDB()->isLoggedIn; }));
    ASSERT_TRUE(RunRealtime(*run, [&] { return Quiet(*run); }));
    const auto coins = server.Requests("set_coins.php");
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(Field(coins[0], "coins"), "42");
    EXPECT_EQ(server.Requests("consume_solutions.php").size(), 1u);
    EXPECT_FALSE(run->session.playerData()->LastLoginFailed());
}

// The four syncs and the sign-in are delayed calls 0.1 s apart, in this
// order; the user-data sync waits, with its texts, for the sign-in.
TEST_F(ServerStart, TheSyncsLeaveATenthOfASecondApartAndTheUserDataSyncFollowsTheSignIn) {
    ASSERT_TRUE(server.running());
    auto run = Start();
    const std::vector<std::string> names = {"SyncStages", "SyncLevels", "SyncSolutions", "SyncProducts", "SignIn"};
    std::map<std::string, double> scheduled, fired;
    std::vector<std::string> texts;
    bool loggedInWhenDone = false;
    // The condition also serves as a probe: asked before every frame, it notes the loader's texts
    // and when each delayed call appears and disappears.
    ASSERT_TRUE(RunRealtime(*run, [&] {
        if (LoadingScreen::Instance) {
            const std::string& text = LoadingScreen::Instance->Information();
            // Only changes are kept, so a text that stays up for many frames is noted once.
            if (texts.empty() || texts.back() != text) texts.push_back(text);
        }
        if (auto* script = run->engine.scene().FindObjectOfType<MainSceneScript>()) {
            for (const std::string& name : names) {
                // The first frame in which a call is pending counts as its scheduling, and the
                // first in which it no longer is as its firing. Later frames change neither.
                if (script->IsInvoking(name) && !scheduled.count(name)) scheduled[name] = engine::Time::time();
                if (scheduled.count(name) && !fired.count(name) && !script->IsInvoking(name))
                    fired[name] = engine::Time::time();
            }
            if (script->userDataSynced && !loggedInWhenDone) loggedInWhenDone = run->session.localDB()->isLoggedIn;
        }
        return LevelShown();
    }));
    // A call that was never seen pending has no entry, so this also proves that all five were
    // scheduled.
    ASSERT_EQ(fired.size(), names.size());
    // Times are seen only once a frame, so a gap may be off by one frame; the tiny extra absorbs
    // rounding.
    for (std::size_t i = 1; i < names.size(); ++i)
        EXPECT_NEAR(fired[names[i]] - fired[names[i - 1]], 0.1, GameRun::frame + 1e-6) << names[i];
    EXPECT_NEAR(fired[names[0]] - scheduled[names[0]], 0.1, GameRun::frame + 1e-6);
    EXPECT_TRUE(loggedInWhenDone);

    // Replies come back in real time, which runs faster than these frames, so
    // the server may see the requests overlap: each is sent once.
    for (const char* script :
         {"sync_stages.php", "sync_levels.php", "sync_solutions.php", "sync_products.php", "signin.php"})
        EXPECT_EQ(server.Requests(script).size(), 1u) << script;
    EXPECT_EQ(Field(server.Requests("sync_solutions.php")[0], "limit"), "100");

    // The comparison is exact, down to the space at the end of "Pouring foundations ".
    const std::vector<std::string> expected = {"Waking up the miner",    "Cleaning up the cave",
                                               "Warming up the lava",    "Polishing diamonds",
                                               "Pouring foundations ",   "Digging a shaft",
                                               "Refilling sand",         "Feeding the miner",
                                               "Carefully placing TNTs", ""};
    std::vector<std::string> shown;
    // Leaves out empty texts before the first real one but keeps the one that clears the screen:
    // "", "A", "" becomes "A", "".
    for (const std::string& t : texts)
        if (!t.empty() || (!shown.empty() && shown.back() != "")) shown.push_back(t);
    EXPECT_EQ(shown, expected);
    const auto events = run->session.cloud().log.Calls("analytics", "LogEvent");
    // Gives the position of the first event of that name, or the number of events if there is
    // none. So a position below the size proves that it was sent, and one equal to the size that
    // it was not.
    const auto at = [&events](const char* name) {
        return std::find_if(events.begin(), events.end(),
                            [name](const nlohmann::json& e) { return e["name"] == name; }) -
               events.begin();
    };
    EXPECT_LT(at("app_player_profile_loaded"), at("app_loading_completed"));
    EXPECT_LT(at("app_loading_completed"), static_cast<long>(events.size()));
    EXPECT_EQ(at("app_eng_offline_mode_active"), static_cast<long>(events.size()));
}

// A server is set but the device has no connection: a returning player
// waits the gate's few seconds, then plays offline. No sync and no sign-in
// is scheduled, the log-in counts as failed and the menu opens.
TEST_F(ServerStart, AReturningPlayerWithoutAConnectionPlaysOfflineAndSendsNothing) {
    ASSERT_TRUE(server.running());
    auto run = Start();
    // Replaced before the first frame, so the start-up never sees a working connection.
    run->session.SetConnectivity(std::make_unique<platform::FixedConnectivity>(false));
    // The stored user id and tutorial step are what make this a returning player.
    run->session.preferences().SetString("user_id", "17");
    run->session.preferences().SetInt("ftue_level", 3);
    bool scheduled = false;
    // Counted in frames, as no reply is awaited: 480 at most. Unlike RunRealtime, this does not
    // tap "Play", so the menu stays open to be seen.
    ASSERT_TRUE(run->RunUntil(
        [&] {
            if (auto* script = run->engine.scene().FindObjectOfType<MainSceneScript>())
                for (const char* name : {"SyncStages", "SyncLevels", "SyncSolutions", "SyncProducts", "SignIn"})
                    scheduled |= script->IsInvoking(name);
            return UIManager::state == GameState::mainView && run->MenuShown();
        },
        60 * 8));
    // Gathered over every frame of the wait, so even a call that was pending only briefly would
    // show.
    EXPECT_FALSE(scheduled);
    EXPECT_TRUE(CloudService::InternetIsOffline());
    EXPECT_TRUE(run->session.localDB()->isLoginFailed);
    for (const char* script :
         {"sync_stages.php", "sync_levels.php", "sync_solutions.php", "sync_products.php", "signin.php"})
        EXPECT_TRUE(server.Requests(script).empty()) << script;
    const auto events = run->session.cloud().log.Calls("analytics", "LogEvent");
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const nlohmann::json& e) { return e["name"] == "app_eng_offline_mode_active"; }),
              1);
}

} // namespace
