#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "GameProcess.h"
#include "platform/DataFolderLock.h"
#include "store/db/Database.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr int kFirstLevel = 1046;

std::vector<std::string> GameArgs(const fs::path& data, int frames, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--headless", "--data-dir", data.string(), "--frames", std::to_string(frames)};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Two taps read the tutorial dialog, then the first level's winning cut.
std::vector<std::string> WinFirstLevel() { return {"--dig", "20,50", "--dig", "20,50", "--dig", "20,43 38,43"}; }

// Read only after a start that ran to its end, which left no journal behind.
std::set<int> SolvedLevels(const fs::path& data) {
    Database db;
    std::set<int> solved;
    if (!db.Open(data / "PlayerDB.db", Database::OpenMode::ReadOnly)) return solved;
    for (const DbRow& row : db.Rows("SELECT level_id FROM LevelStats WHERE solved = 1"))
        solved.insert(static_cast<int>(row.Int("level_id")));
    return solved;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int FilesNamedWith(const fs::path& data, const std::string& part) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().find(part) != std::string::npos) ++n;
    return n;
}

// Waits until a file named `name` is created in the watched folder, while
// the game runs, for at most `limit`.
bool AwaitCreation(int watch, const std::string& name, GameProcess& game, std::chrono::milliseconds limit) {
    alignas(inotify_event) char buffer[4096];
    const auto end = std::chrono::steady_clock::now() + limit;
    while (game.Running() && std::chrono::steady_clock::now() < end) {
        pollfd p{watch, POLLIN, 0};
        if (poll(&p, 1, 5) <= 0) continue;
        const ssize_t n = read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && name == event->name) return true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return false;
}

void Drain(int watch) {
    char buffer[4096];
    while (read(watch, buffer, sizeof buffer) > 0) {
    }
}

} // namespace

// The level the game opens: the first unlocked one not solved yet.
int CurrentLevel(const fs::path& data) {
    Database db;
    if (!db.Open(data / "PlayerDB.db", Database::OpenMode::ReadOnly)) return 0;
    const DbRows rows = db.Rows("SELECT MIN(level_id) AS id FROM LevelStats WHERE unlocked = 1 AND solved = 0");
    return rows.empty() ? 0 : static_cast<int>(rows.front().Int("id"));
}

// The strokes that win a level, as --dig options.
std::vector<std::string> DigsFor(int level) {
    std::ifstream in(testsupport::SourceDir() / "tests/app/digs" / (std::to_string(level) + ".txt"));
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) args.insert(args.end(), {"--dig", line});
    return args;
}

// The game is killed again and again while it plays and saves, each time at
// the n-th opening of the player file's journal (give or take a
// transaction's time), or at a random instant. Every start after a kill
// keeps every level solved before it.
TEST(GameProcessTest, KilledWhileSavingKeepsEverySolvedLevel) {
    testsupport::TempDir dir;
    const fs::path data = dir / "data";
    const fs::path log = dir / "run.log";
    ASSERT_EQ(GameProcess::Run(GameArgs(data, 3000, WinFirstLevel()), log), 0) << ReadText(log);
    {
        // A player further on: more solved levels than the one just won.
        Database db;
        ASSERT_TRUE(db.Open(data / "PlayerDB.db", Database::OpenMode::ReadWrite));
        for (int id = 5000; id < 5040; ++id)
            ASSERT_EQ(db.Execute("INSERT INTO LevelStats (level_id, unlocked, solved, solution_unlocked, p1, p2, p3, "
                                 "time_spent, restarts, solved_times, stars, uploaded) "
                                 "VALUES (?, 1, 1, 0, 0, 0, 0, 9, 0, 1, 0, 1)",
                                 {std::int64_t{id}}),
                      1);
    }
    std::set<int> solved = SolvedLevels(data);
    ASSERT_TRUE(solved.count(kFirstLevel));
    ASSERT_EQ(solved.size(), 41u);

    const fs::path snapshot = dir / "snapshot";
    fs::copy(data, snapshot);

    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    int watched = inotify_add_watch(watch, data.c_str(), IN_CREATE);
    ASSERT_GE(watched, 0);
    std::mt19937 random(17);
    int kills = 0, killsAtJournal = 0;
    constexpr int kKills = 10, kKillsAtJournal = 6;
    // A loaded machine needs more runs for as many kills, never a longer wait.
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    for (int i = 0;
         i < 40 && (kills < kKills || killsAtJournal < kKillsAtJournal) && std::chrono::steady_clock::now() < deadline;
         ++i) {
        // The levels after the first whose recorded strokes win them in the game.
        if (const int level = CurrentLevel(data); level < 1047 || level > 1050) {
            // Out of levels this test can win: again from the start.
            inotify_rm_watch(watch, watched);
            fs::remove_all(data);
            fs::copy(snapshot, data);
            solved = SolvedLevels(data);
            // A new folder: the watch on the old one has gone with it.
            watched = inotify_add_watch(watch, data.c_str(), IN_CREATE);
            ASSERT_GE(watched, 0);
        }
        const int level = CurrentLevel(data);
        Drain(watch);
        // Frames enough that the game is still playing when the kill comes.
        GameProcess game(GameArgs(data, 10000, DigsFor(level)), log);
        ASSERT_TRUE(game.Started());
        bool atJournal = false;
        if (i % 4 != 3) {
            // A winning run writes the player file at least twice (time, solve).
            const int nth = std::uniform_int_distribution<int>(1, 2)(random);
            for (int n = 0; n < nth && !atJournal; ++n)
                if (!AwaitCreation(watch, "PlayerDB.db-journal", game, 4s))
                    break;
                else
                    atJournal = n + 1 == nth;
            // Somewhere inside the transaction: writing the journal, syncing, writing the file.
            const auto until = std::chrono::steady_clock::now() +
                               std::chrono::microseconds(std::uniform_int_distribution<int>(0, 1500)(random));
            while (atJournal && std::chrono::steady_clock::now() < until) {
            }
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 1000)(random)));
        }
        if (game.Running()) {
            ++kills;
            killsAtJournal += atJournal ? 1 : 0;
        }
        game.Kill();

        // Long enough for the loader to open the store.
        ASSERT_EQ(GameProcess::Run(GameArgs(data, 60), log), 0) << ReadText(log);
        ASSERT_EQ(FilesNamedWith(data, ".damaged"), 0) << "after kill " << i << ": " << ReadText(log);
        // The killed copy's temporary files went at the next start.
        ASSERT_EQ(FilesNamedWith(data, ".tmp-"), 0) << "after kill " << i;
        const std::set<int> now = SolvedLevels(data);
        for (int id : solved) ASSERT_TRUE(now.count(id)) << "level " << id << " lost after kill " << i;
        solved = now;
    }
    close(watch);
    std::printf("%d kills, %d at the journal, solved up to level %d\n", kills, killsAtJournal, CurrentLevel(data) - 1);
    EXPECT_GE(kills, kKills);
    EXPECT_GE(killsAtJournal, kKillsAtJournal);
}

TEST(GameProcessTest, ASecondCopyOnTheSameFolderSaysSoAndChangesNothing) {
    testsupport::TempDir dir;
    const fs::path data = dir / "data";
    ASSERT_EQ(GameProcess::Run(GameArgs(data, 60), dir / "setup.log"), 0);
    GameProcess first(GameArgs(data, 100000), dir / "first.log");
    // The first copy holds the lock once its id is in the file.
    const auto lockFile = data / platform::DataFolderLock::fileName;
    for (int i = 0; i < 400 && ReadText(lockFile) != std::to_string(first.pid()); ++i) std::this_thread::sleep_for(5ms);
    ASSERT_EQ(ReadText(lockFile), std::to_string(first.pid()));
    // Held still, the first copy keeps its lock but cannot write its own
    // preferences while the second one is looked at.
    ASSERT_EQ(kill(first.pid(), SIGSTOP), 0);
    const std::string prefsBefore = ReadText(data / "preferences.json");

    const fs::path secondLog = dir / "second.log";
    EXPECT_EQ(GameProcess::Run(GameArgs(data, 3), secondLog), 1);
    const std::string said = ReadText(secondLog);
    EXPECT_NE(said.find("another copy of the game"), std::string::npos) << said;
    EXPECT_NE(said.find(data.string()), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(ReadText(data / "preferences.json"), prefsBefore);

    first.Kill();
    // The system drops the lock of a process that is gone, however it ended.
    EXPECT_EQ(GameProcess::Run(GameArgs(data, 3), secondLog), 0) << ReadText(secondLog);
}
