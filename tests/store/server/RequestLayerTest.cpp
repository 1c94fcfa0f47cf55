/*
 * Checks the request layer from the form that is filled in to the single callback that ends a
 * post. Post puts a request in flight, and the callbacks run from later Update calls, so tests
 * either call Update once with a scripted client or loop in Drain for real transfers. Form text,
 * address rules and the reading of settings are checked without sending anything, and some tests
 * capture the log to show that passwords, sign-in replies and the server's address stay out.
 */
#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include <gtest/gtest.h>

#include "core/MD5Tool.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/http/UrlPolicy.h"
#include "store/server/ServerConnection.h"
#include "store/server/WWWFormWithChecksum.h"
#include "support/FixtureServer.h"
#include "support/TestSupport.h"

namespace {

constexpr const char* kKey = testsupport::FixtureServer::testKey;

// The default key is the fixture server's own, so a test passes another one to be refused.
ServerSettings Settings(std::string url, std::string key = kKey) {
    ServerSettings s;
    s.server_url = std::move(url);
    s.secret = std::move(key);
    return s;
}

// What one post ended in.
struct Outcome {
    int successes = 0;
    int failures = 0;
    nlohmann::json answer;
};

// The callbacks keep a reference to out, so it has to live until the post has ended.
void PostTo(ServerConnection& link, const std::string& script, WWWFormWithChecksum form, Outcome& out) {
    link.post().Post(
        link.Url(script), std::move(form),
        [&out](const nlohmann::json& reply, const platform::HttpResponse&, const WWWFormWithChecksum&) {
            ++out.successes;
            out.answer = reply;
        },
        [&out](const nlohmann::json& answer, const platform::HttpResponse&, const WWWFormWithChecksum&) {
            ++out.failures;
            out.answer = answer;
        },
        0);
}

// Polls until no post is in flight (real transfers take real time).
void Drain(ServerConnection& link, double seconds = 10.0) {
    // The limit is in real time, while the link's own clock stays at 0. When time runs out the
    // loop just ends; the caller notices because neither counter has moved.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (link.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        link.Update(0.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// One empty-form post to `script`, waited for.
Outcome SendOnce(ServerConnection& link, const std::string& script, double seconds = 10.0) {
    // The callbacks write to this local, so the time given must be long enough for the post to
    // end.
    Outcome out;
    PostTo(link, script, WWWFormWithChecksum(), out);
    Drain(link, seconds);
    return out;
}

TEST(RequestForm, ChecksumIsOverRawPairsAndKeyWhileBodyIsEscaped) {
    WWWFormWithChecksum form;
    form.AddField("user_id", "42");
    form.AddField("level_id", 7);
    EXPECT_EQ(form.urlParams, "user_id=42&level_id=7");
    EXPECT_EQ(form.GetData(), "user_id=42&level_id=7");
    // The key follows the last value with nothing in between, and an empty form hashes the key
    // alone.
    EXPECT_EQ(form.Checksum(kKey), MD5Tool::md5(std::string("user_id=42&level_id=7") + kKey));
    EXPECT_EQ(form.GetFieldIntValue("level_id"), 7);

    WWWFormWithChecksum empty;
    EXPECT_EQ(empty.GetData(), "");
    EXPECT_EQ(empty.Checksum(kKey), MD5Tool::md5(kKey));

    WWWFormWithChecksum odd;
    odd.AddField("name", "a&b = c");
    odd.AddField("name", "");
    EXPECT_EQ(odd.urlParams, "name=a&b = c&name=");
    // Escaping touches the body only: & becomes %26, = becomes %3D and a space %20, not a plus
    // sign. A name added twice is sent twice.
    EXPECT_EQ(odd.GetData(), "name=a%26b%20%3D%20c&name=");
    EXPECT_EQ(odd.GetFieldStringValue("name"), "");
}

TEST(RequestForm, DebugTextHidesSecrets) {
    WWWFormWithChecksum form;
    form.AddField("email", "d@example.org");
    form.AddField("password", "hunter2");
    form.AddField("device_token", "tok");
    EXPECT_EQ(form.GetDebugURL(), "?email=d@example.org&password=***&device_token=***");
}

TEST(UrlPolicy, PlainHttpOnlyToThisMachine) {
    // An empty result means the address is accepted; any other text means it is refused.
    EXPECT_EQ(platform::UrlPolicy::Check("https://game.example/scripts004/"), "");
    EXPECT_EQ(platform::UrlPolicy::Check("http://127.0.0.1:8080/scripts004/"), "");
    EXPECT_EQ(platform::UrlPolicy::Check("http://localhost/x"), "");
    EXPECT_EQ(platform::UrlPolicy::Check("http://[::1]:9/x"), "");
    EXPECT_NE(platform::UrlPolicy::Check("http://game.example/scripts004/"), "");
    // The host must match as a whole: this one only begins like the loopback address.
    EXPECT_NE(platform::UrlPolicy::Check("http://127.0.0.1.evil.example/"), "");
    EXPECT_NE(platform::UrlPolicy::Check("http://user@game.example/"), "");
    EXPECT_NE(platform::UrlPolicy::Check("ftp://127.0.0.1/"), "");
    EXPECT_NE(platform::UrlPolicy::Check("scripts004/"), "");
}

// Every reply ends in exactly one callback, and the post object goes.
TEST(RequestLayer, EveryReplyReachesOneCallback) {
    struct Case {
        const char* name;
        long code;
        const char* body;
        bool success;
    };
    // A reply counts as a success when it parses as a JSON object, even with error 3, which is
    // left to the callback to judge. The array parses but is no object, and -1000, the checksum
    // refusal, is the one error code here that fails.
    const Case cases[] = {
        {"ok", 200, R"({"error":0,"status":1})", true},
        {"error reply", 200, R"({"error":3})", true},
        {"http 500", 500, "oops", false},
        {"not json", 200, "<html>down</html>", false},
        {"empty body", 200, "", false},
        {"array", 200, "[1,2]", false},
        {"checksum refused", 200, R"({"error":-1000})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerConnection link(std::make_unique<platform::ScriptedHttpClient>([&](const platform::HttpRequest&) {
                                  return platform::ScriptedHttpClient::Reply(c.body, c.code);
                              }),
                              Settings("https://game.example/scripts004/"));
        Outcome out;
        PostTo(link, "sync_levels.php", WWWFormWithChecksum(), out);
        EXPECT_EQ(link.InFlight(), 1);
        link.Update(0.0);
        EXPECT_EQ(out.successes, c.success ? 1 : 0);
        EXPECT_EQ(out.failures, c.success ? 0 : 1);
        if (!c.success) {
            // Even an empty or unreadable body gives the failure callback an object with "result",
            // so it can read that key without a check.
            EXPECT_TRUE(out.answer.contains("result"));
        }
        EXPECT_EQ(link.InFlight(), 0);
    }
}

TEST(RequestLayer, PlainSenderHandsEveryParsedReplyToSuccess) {
    // The same -1000 that fails a checksummed post is a success here, as this sender does not look
    // at the error code.
    auto client = std::make_unique<platform::ScriptedHttpClient>(
        [](const platform::HttpRequest&) { return platform::ScriptedHttpClient::Reply(R"({"error":-1000})"); });
    platform::ScriptedHttpClient& http = *client;
    ServerConnection link(std::move(client), Settings("https://game.example/scripts004/"));
    int successes = 0;
    WWWForm form;
    form.AddField("level_id", 5);
    link.plainPost().Post(
        link.Url("wizards/upload_level.php"), form,
        [&](const nlohmann::json&, const platform::HttpResponse&, const WWWForm&) { ++successes; }, {}, 0);
    link.Update(0.0);
    EXPECT_EQ(successes, 1);
    ASSERT_EQ(http.requests.size(), 1u);
    for (const auto& header : http.requests[0].headers) EXPECT_NE(header.first, "Gjchksum");
}

TEST(RequestLayer, FailureLogHidesPasswordAndSignInRepliesStayOut) {
    // The sign-in script gets an unreadable reply with a marker in it, the login script a plain
    // 500, so one run covers both kinds of failure.
    ServerConnection link(std::make_unique<platform::ScriptedHttpClient>([](const platform::HttpRequest& r) {
                              return r.url.find("signin") != std::string::npos
                                         ? platform::ScriptedHttpClient::Reply(R"(not json with secret-reply)")
                                         : platform::ScriptedHttpClient::Reply("", 500);
                          }),
                          Settings("https://game.example/scripts004/"));
    testsupport::LogCapture log;
    Outcome a, b;
    WWWFormWithChecksum login;
    login.AddField("email", "d@example.org");
    login.AddField("password", "hunter2");
    PostTo(link, "wizards/login_email.php", login, a);
    PostTo(link, "signin.php", WWWFormWithChecksum(), b);
    link.Update(0.0);
    EXPECT_EQ(a.failures, 1);
    EXPECT_EQ(b.failures, 1);
    // Finding the masked text proves that the failure was logged with its fields; the absent
    // strings would mean little otherwise.
    EXPECT_TRUE(log.Contains("password=***"));
    EXPECT_FALSE(log.Contains("hunter2"));
    EXPECT_FALSE(log.Contains("secret-reply"));
    EXPECT_FALSE(log.Contains("game.example"));
}

std::unique_ptr<platform::IHttpClient> Curl() { return std::make_unique<platform::CurlHttpClient>(); }

class FixtureRequests : public ::testing::Test {
protected:
    testsupport::FixtureServer server;
};

TEST_F(FixtureRequests, ServerChecksBodyHeadersAndChecksum) {
    ASSERT_TRUE(server.running());
    ServerConnection link(Curl(), Settings(server.BaseUrl()));
    Outcome out;
    WWWFormWithChecksum form;
    form.AddField("user_id", "42");
    // The text holds both separators, a space, a slash and a non-ASCII letter, so the server finds
    // the same checksum only if it unescapes the body to exactly these bytes.
    form.AddField("note", "a&b = c/ä");
    PostTo(link, "get_current_date.php", form, out);
    Drain(link);
    EXPECT_EQ(out.successes, 1);
    EXPECT_TRUE(out.answer.contains("date"));
    const auto requests = server.Requests("get_current_date.php");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0]["checksum_ok"].get<bool>());
    EXPECT_EQ(requests[0]["content_type"], "application/json");
    EXPECT_EQ(requests[0]["checksum_text"], "user_id=42&note=a&b = c/ä");
}

TEST_F(FixtureRequests, WrongKeyIsRefusedAndTakesTheFailurePath) {
    ASSERT_TRUE(server.running());
    // Both sides hash the same pairs but end with different keys, so the server turns the post
    // down.
    ServerConnection link(Curl(), Settings(server.BaseUrl(), "not-the-key"));
    const Outcome out = SendOnce(link, "get_current_date.php");
    EXPECT_EQ(out.failures, 1);
    EXPECT_EQ(out.answer["result"], "ServerRefused");
}

TEST_F(FixtureRequests, FailuresOfTheServerReachTheFailureCallback) {
    ASSERT_TRUE(server.running());
    for (const char* mode : {"500", "close", "not_json", "error-1000"}) {
        SCOPED_TRACE(mode);
        server.SetMode(mode);
        ServerConnection link(Curl(), Settings(server.BaseUrl()));
        const Outcome out = SendOnce(link, "sync_levels.php");
        EXPECT_EQ(out.failures, 1);
        EXPECT_EQ(out.successes, 0);
        EXPECT_EQ(link.InFlight(), 0);
    }
    server.SetMode("status0");
    // status 0 is still a success at this level; what it means is left to the command.
    ServerConnection link(Curl(), Settings(server.BaseUrl()));
    const Outcome out = SendOnce(link, "sync_levels.php");
    EXPECT_EQ(out.successes, 1);
    EXPECT_EQ(out.answer["status"], 0);
}

TEST_F(FixtureRequests, AReplyThatNeverComesTimesOut) {
    ASSERT_TRUE(server.running());
    server.SetMode("delay", "", 5.0);
    ServerSettings settings = Settings(server.BaseUrl());
    // The times are staggered: the post gives up at 0.3 s, Drain at 4 s, and the server would
    // answer at 5 s, so the failure can only come from the timeout.
    settings.totalTimeoutSeconds = 0.3;
    ServerConnection link(Curl(), settings);
    const Outcome out = SendOnce(link, "sync_levels.php", 4.0);
    EXPECT_EQ(out.failures, 1);
    EXPECT_EQ(out.answer["result"], "ConnectionError");
}

TEST(RequestLayerNetwork, ClosedPortAndForeignPlainHttpFail) {
    testsupport::LogCapture log;
    // The first address is allowed but nobody listens on the port; the second is refused by the
    // plain-http rule. Both reach the failure callback with the same result.
    for (const std::string& base :
         {"http://127.0.0.1:" + std::to_string(testsupport::FixtureServer::ClosedPort()) + "/scripts004/",
          std::string("http://game.example/scripts004/")}) {
        SCOPED_TRACE(base);
        ServerConnection link(Curl(), Settings(base));
        const Outcome out = SendOnce(link, "signin.php");
        EXPECT_EQ(out.failures, 1);
        EXPECT_EQ(out.answer["result"], "ConnectionError");
    }
    // The server's address is a setting that no log line shows.
    EXPECT_TRUE(log.Contains("Failed with error:"));
    EXPECT_TRUE(log.Contains("<server>"));
    EXPECT_FALSE(log.Contains("127.0.0.1"));
    EXPECT_FALSE(log.Contains("game.example"));
}

TEST(ServerSettingsRead, CommandLineThenEnvironmentThenFile) {
    testsupport::TempDir dir;
    {
        std::ofstream(dir / ServerSettings::fileName)
            << R"({"server_url":"https://file.example/scripts004","secret":"filekey","timeout":7})";
    }
    std::map<std::string, std::string> env;
    auto read = [&](std::optional<std::string> cli) {
        return ServerSettings::Read(cli, dir.path(), [&](const char* name) -> std::optional<std::string> {
            auto it = env.find(name);
            return it == env.end() ? std::nullopt : std::optional(it->second);
        });
    };
    ServerSettings s = read(std::nullopt);
    // The file has no slash at the end; Read adds one, so addresses from the file and the
    // environment end alike.
    EXPECT_EQ(s.server_url, "https://file.example/scripts004/");
    EXPECT_EQ(s.secret, "filekey");
    EXPECT_EQ(s.totalTimeoutSeconds, 7.0);
    env["SANDPATH_SERVER_URL"] = "https://env.example/scripts004/";
    env["SANDPATH_SERVER_KEY"] = "envkey";
    s = read(std::nullopt);
    EXPECT_EQ(s.server_url, "https://env.example/scripts004/");
    EXPECT_EQ(s.secret, "envkey");
    // The command line wins even while env still holds an address.
    EXPECT_EQ(read(std::string("http://127.0.0.1:5/scripts004/")).server_url, "http://127.0.0.1:5/scripts004/");
    // A plain address elsewhere is refused: offline.
    EXPECT_FALSE(read(std::string("http://file.example/scripts004/")).IsConfigured());
    testsupport::TempDir empty;
    EXPECT_FALSE(ServerSettings::Read(std::nullopt, empty.path(), [](const char*) {
                     return std::optional<std::string>();
                 }).IsConfigured());
}

} // namespace
