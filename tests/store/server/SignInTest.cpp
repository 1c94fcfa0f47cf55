/*
 * Runs the server link's sign-in against scripted HTTP answers and checks what it leaves in the
 * local database, the player's balances, the preferences and the outgoing requests. Most tests
 * hand a userinfo object to Serve, which answers signin.php with it and records each request in
 * `sent`; they then call SignIn, Pump until SignInDone and read posted fields back through Values.
 * Some tests sign in twice on the same database, so state left by the first pass is part of the
 * second one's input. The last two tests call LoginMerge directly, without a link.
 */
#include <gtest/gtest.h>

#include "core/LevelData.h"
#include "store/LocalDB.h"
#include "store/signin/LoginMerge.h"
#include "support/TestSupport.h"
#include "tests/store/server/LinkFixture.h"

namespace {

using platform::HttpRequest;
using platform::ScriptedHttpClient;

std::string ScriptOf(const HttpRequest& r) { return r.url.substr(r.url.find("scripts004/") + 11); }

// The value of a field in a url-encoded body (values here are plain).
std::string FieldOf(const HttpRequest& r, const std::string& name) {
    // The "=" in the key stops a name from matching a longer one that starts the same way.
    const std::string key = name + "=";
    std::size_t at = 0;
    while ((at = r.body.find(key, at)) != std::string::npos) {
        // A hit counts only at the start of a field: in "app_version=1&version=2" the first
        // "version=" follows '_' and is skipped, the second follows '&' and yields "2".
        if (at == 0 || r.body[at - 1] == '&') {
            const auto end = r.body.find('&', at);
            // For "a=12&b=3" and name "a", at is 0, end is 4 and the key is 2 long, which leaves
            // the 2 characters "12". The last field has no '&' after it and runs to the end of the
            // body.
            return r.body.substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size());
        }
        at += key.size();
    }
    // Differs from an empty string, so a missing field can be told from one sent empty.
    return "<none>";
}

class SignInTest : public LinkFixture {
protected:
    // A server whose sign-in answers `reply` and every other script {"error":0}.
    ScriptedHttpClient& Serve(nlohmann::ordered_json reply) {
        // The reply is captured by value because the handler runs while the test pumps, after
        // Serve has returned.
        return ConnectScripted([this, reply](const HttpRequest& r) {
            // Requests pile up across repeated Serve calls; a test that wants only the later ones
            // clears the list first.
            sent.push_back(r);
            return ScriptedHttpClient::Reply(ScriptOf(r) == "signin.php" ? reply.dump() : R"({"error":0})");
        });
    }
    // Builds a successful sign-in body. The statistics go inside userinfo, and the ordered type
    // keeps members in the order they are added here.
    static nlohmann::ordered_json Reply(nlohmann::ordered_json info, nlohmann::json stats = nlohmann::json::array()) {
        info["levelstats"] = std::move(stats);
        nlohmann::ordered_json reply;
        reply["userinfo"] = info;
        reply["error"] = 0;
        return reply;
    }
    std::vector<std::string> Values(const std::string& script, const std::string& field) const {
        std::vector<std::string> out;
        for (const HttpRequest& r : sent)
            if (ScriptOf(r) == script) out.push_back(FieldOf(r, field));
        return out;
    }
    // True on either outcome, so a wait also ends when sign-in goes the wrong way; the test then
    // checks which outcome it was.
    bool SignInDone() { return link->IsLoggedIn() || link->IsLoginFailed(); }

    std::vector<HttpRequest> sent;
};

TEST_F(SignInTest, SixFailedAttemptsThenOfflineMode) {
    std::vector<double> at;
    ConnectScripted([&](const HttpRequest&) {
        at.push_back(now);
        return ScriptedHttpClient::Reply("", 500);
    });
    testsupport::LogCapture log;
    link->SignIn();
    ASSERT_TRUE(Pump([&] { return SignInDone(); }));
    EXPECT_TRUE(link->IsLoginFailed());
    EXPECT_FALSE(link->IsLoggedIn());
    ASSERT_EQ(at.size(), 6u);
    // The wait grows by half a second per attempt: 0.5, 1, 1.5, 2 and 2.5 seconds, 7.5 in all
    // between the first and the sixth request.
    for (std::size_t n = 1; n < at.size(); ++n) EXPECT_NEAR(at[n] - at[n - 1], 0.5 * n, 0.06) << "retry " << n;
    EXPECT_TRUE(log.Contains("Google play login succeeded : False"));
    EXPECT_TRUE(log.Contains("DidLogin user_id :0 :: offline mode"));
    // This mark outlives the attempt and decides whose balances win at the next successful
    // sign-in, as BalancesArePushedAfterAFailedLoginOtherwiseTaken shows.
    EXPECT_TRUE(player->LastLoginFailed());
    EXPECT_FALSE(db->isWizard);
}

TEST_F(SignInTest, UnusableRepliesAreFailedAttemptsToo) {
    // Each body fails for its own reason: a negative error, no userinfo, an empty user_id, a
    // positive error next to a usable user, and text that is not JSON. All arrive as answered
    // requests, unlike the 500 above.
    for (const char* body : {R"({"error":-1000})", R"({"error":0})", R"({"error":0,"userinfo":{"user_id":""}})",
                             R"({"error":4,"userinfo":{"user_id":"9"}})", "not json"}) {
        SCOPED_TRACE(body);
        int attempts = 0;
        ConnectScripted([&](const HttpRequest&) {
            ++attempts;
            return ScriptedHttpClient::Reply(body);
        });
        // Clears the failure left by the previous body, so the wait below ends on this body's
        // outcome.
        db->isLoginFailed = false;
        link->SignIn();
        ASSERT_TRUE(Pump([&] { return SignInDone(); }));
        EXPECT_TRUE(link->IsLoginFailed());
        EXPECT_EQ(attempts, 6);
    }
}

TEST_F(SignInTest, GuestFormFieldsInOrder) {
    Serve(Reply({{"user_id", "17"}}));
    link->SignIn();
    ASSERT_TRUE(Pump([&] { return SignInDone(); }));
    ASSERT_FALSE(sent.empty());
    std::vector<std::string> names;
    std::string body = sent[0].body;
    // Collects the text before each '='. In "a=1&bc=2" the first field ends at 3 and the next
    // starts at 4; the last finds no '&', so end becomes the size 8, start becomes 9 and the loop
    // stops.
    for (std::size_t start = 0; start < body.size();) {
        const auto end = std::min(body.find('&', start), body.size());
        names.push_back(body.substr(start, body.find('=', start) - start));
        start = end + 1;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"user_id", "version", "device_type", "app_version", "cohort",
                                               "first_app_version", "solved_levels", "country_code", "language_code",
                                               "last_login", "initial_sol"}));
    // A guest without an account signs in as user "0".
    EXPECT_EQ(FieldOf(sent[0], "user_id"), "0");
    EXPECT_EQ(FieldOf(sent[0], "initial_sol"), "3");
}

// A new install's offline progress is adopted by its first account, not wiped.
TEST_F(SignInTest, NewInstallKeepsItsProgressAndUploadsIt) {
    Serve(Reply({{"user_id", "17"}, {"coins", 0}, {"solutions", 3}}, {{{"level_id", 1046}, {"unlocked", 1}}}));
    const int level = db->GetStageLevels(db->first_stage_id()).at(1).id;
    db->UnlockLevel(level, true);
    db->DidSolveLevel(level, {});
    link->SignIn();
    ASSERT_TRUE(Pump([&] { return SignInDone(); }));
    // The uploads follow the sign-in, so their answers must be in before `uploaded` is checked.
    Settle();
    EXPECT_TRUE(link->IsLoggedIn());
    EXPECT_EQ(prefs.GetString("user_id"), "17");
    EXPECT_EQ(db->GetLevelStats(level)->solved, 1);
    EXPECT_EQ(db->GetLevelStats(level)->uploaded, 1);
    const auto uploads = Values("set_levelstats.php", "level_id");
    EXPECT_NE(std::find(uploads.begin(), uploads.end(), std::to_string(level)), uploads.end());
    // Uploads must carry the id just received; "0" here would mean they went out under the guest.
    for (const std::string& user : Values("set_levelstats.php", "user_id")) EXPECT_EQ(user, "17");
}

TEST_F(SignInTest, AnotherAccountReplacesTheStatisticsButNotLocalSolves) {
    Open();
    // The database belongs to user 5 while the reply names 17, which makes this a change of
    // account.
    db->user_id = "5";
    Serve(
        Reply({{"user_id", "17"}},
              {{{"level_id", 1063}, {"unlocked", 1}, {"solved", 1}, {"p1", 1}, {"p2", 0}, {"solution_unlocked", 0}}}));
    db->UnlockLevel(1048, false);
    link->SignIn();
    ASSERT_TRUE(Pump([&] { return SignInDone(); }));
    EXPECT_FALSE(db->GetLevelStats(1048)) << "the other account's rows are gone";
    ASSERT_TRUE(db->GetLevelStats(1063));
    // The reply sent p2 as 0, so the 1 can only come from counting.
    EXPECT_EQ(db->GetLevelStats(1063)->p2, 1) << "coins counted from the server's p1";

    // A level solved here keeps its row; a locally unlocked solution stays unlocked.
    db->DidSolveLevel(1046, {});
    db->UnlockLevel(1047, false);
    db->UnlockSolution(1047);
    // The account is now the same. Level 1046 is solved here, so the server's time_spent of 99 is
    // not taken; 1047 is unsolved and takes restarts 4, but keeps its unlocked solution.
    Serve(
        Reply({{"user_id", "17"}}, {{{"level_id", 1046}, {"unlocked", 1}, {"solved", 0}, {"time_spent", 99}},
                                    {{"level_id", 1047}, {"unlocked", 1}, {"solution_unlocked", 0}, {"restarts", 4}}}));
    // Without this the wait below would be satisfied by the earlier sign-in.
    db->isLoggedIn = false;
    link->SignIn();
    ASSERT_TRUE(Pump([&] { return link->IsLoggedIn(); }));
    EXPECT_EQ(db->GetLevelStats(1046)->solved, 1);
    EXPECT_NE(db->GetLevelStats(1046)->time_spent, 99);
    EXPECT_EQ(db->GetLevelStats(1047)->restarts, 4);
    EXPECT_EQ(db->GetLevelStats(1047)->solution_unlocked, 1);
}

TEST_F(SignInTest, BalancesArePushedAfterAFailedLoginOtherwiseTaken) {
    Open();
    player->SetCoins(120);
    player->SetSolutions(4);
    player->SetLastLoginFailed(true);
    // Every balance here differs from the local one, so each check shows which side won. After a
    // failed login the local side does: 120 coins stay, and even the local 0 for CavesUnlocked is
    // sent over the server's 2.
    Serve(Reply({{"user_id", "17"}, {"coins", 80}, {"stars", 9}, {"solutions", 1}, {"CavesUnlocked", 2}}));
    link->SignIn();
    ASSERT_TRUE(Pump([&] { return SignInDone(); }));
    Settle();
    EXPECT_EQ(player->Coins(), 120);
    EXPECT_EQ(Values("set_coins.php", "coins"), std::vector<std::string>{"120"});
    EXPECT_EQ(Values("consume_solutions.php", "solutions"), std::vector<std::string>{"4"});
    EXPECT_EQ(Values("set_CavesUnlocked.php", "CavesUnlocked"), std::vector<std::string>{"0"});
    EXPECT_FALSE(player->LastLoginFailed());

    int walletEvents = 0;
    auto sub = player->UpdateSolutions.Subscribe([&] { ++walletEvents; });
    sent.clear();
    // The mark is now cleared, so the server's side wins: 80 coins plus 50 to redeem make 130, and
    // that sum is posted back.
    Serve(Reply({{"user_id", "17"}, {"coins", 80}, {"redeem_coins", 50}, {"solutions", 6}, {"CavesUnlocked", 2}}));
    db->isLoggedIn = false;
    link->SignIn();
    ASSERT_TRUE(Pump([&] { return link->IsLoggedIn(); }));
    Settle();
    EXPECT_EQ(player->Coins(), 130);
    EXPECT_EQ(Values("set_coins.php", "coins"), std::vector<std::string>{"130"});
    EXPECT_EQ(player->Solutions(), 6);
    EXPECT_EQ(walletEvents, 1);
    EXPECT_EQ(player->CavesUnlocked(), 2);
}

TEST_F(SignInTest, RolesComeFromTheReplyAndNoAdsIsNeverTakenBack) {
    // Level 0 turns the staff tools off, 1 leaves them on, and 4 also turns the log on and stores
    // the wizard preference.
    struct Case {
        int adminLevel;
        bool staffToolsOff;
        bool logOn;
        int wizardPref;
    };
    for (const Case& c : {Case{0, true, false, 0}, Case{1, false, false, 0}, Case{4, false, true, 1}}) {
        SCOPED_TRACE(c.adminLevel);
        bool toolsOff = false;
        // Optional, so a hook that was never called fails the comparison instead of passing for
        // false.
        std::optional<bool> log;
        Open();
        player->set_no_ads(true);
        // Drops the old link first; otherwise the new one would be constructed while the old still
        // used the same database and player.
        link.reset();
        SignInHooks signInHooks;
        signInHooks.setStaffToolsActive = [&](bool on) { toolsOff = !on; };
        signInHooks.setLogEnabled = [&](bool on) { log = on; };
        link = std::make_unique<ServerLink>(
            std::make_unique<ScriptedHttpClient>([&](const HttpRequest& r) {
                return ScriptedHttpClient::Reply(
                    ScriptOf(r) == "signin.php"
                        ? Reply({{"user_id", "17"}, {"admin_level", c.adminLevel}, {"no_ads", 0}}).dump()
                        : R"({"error":0})");
            }),
            ServerSettings{"https://game.example/scripts004/"}, *db, player.get(), nullptr, ServerLinkHooks{},
            signInHooks);
        db->isLoggedIn = false;
        link->SignIn();
        ASSERT_TRUE(Pump([&] { return link->IsLoggedIn(); }));
        EXPECT_EQ(toolsOff, c.staffToolsOff);
        EXPECT_EQ(log, c.logOn);
        EXPECT_EQ(prefs.GetInt("wizard"), c.wizardPref);
        EXPECT_TRUE(player->no_ads());
    }
    // The stored designer mark alone grants nothing at the next start.
    db.reset();
    // The last case left the wizard preference at 1, so this start does find the mark.
    db = Start();
    EXPECT_FALSE(db->isWizard);
}

TEST(LoginMergeCoins, CountsTheCoinKindsWhoseBitsAreSet) {
    LevelData level;
    for (ObstacleType type :
         {ObstacleType::GoldCoin, ObstacleType::Wall, ObstacleType::Diamond, ObstacleType::GoldNugget}) {
        Obstacle o;
        o.type = type;
        level.obstacles.push_back(o);
    }
    // The level holds one coin of each of three kinds plus a wall. Two set bits count two coins
    // and one set bit counts one; the wall takes up no bit.
    EXPECT_EQ(LoginMerge::CountCoins(level, 0b101), 2);
    EXPECT_EQ(LoginMerge::CountCoins(level, 0b010), 1);
    EXPECT_EQ(LoginMerge::CountCoins(level, 0), 0);
}

TEST(LoginMergeStats, StatisticsComeFromTheFirstObjectMember) {
    EXPECT_EQ(LoginMerge::LevelStatsOf(R"({"error":0,"userinfo":{"levelstats":[{"level_id":3}]}})").size(), 1u);
    // The array is not an object, so the first object member is userinfo, which has no levelstats.
    EXPECT_EQ(LoginMerge::LevelStatsOf(R"({"levelstats":[{"level_id":3}],"userinfo":{}})").size(), 0u);
    EXPECT_EQ(LoginMerge::LevelStatsOf("nope").size(), 0u);
}

} // namespace
