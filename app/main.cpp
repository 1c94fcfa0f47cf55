/*
 * Picks one of three jobs from the command line: play a level file, check a screenshot, or run the
 * whole game. RunGame claims the data folder, sets up sound and the session, and hands AppShell
 * callbacks that load the first scene, feed digs and checks before a frame, and decide whether to
 * go on. The checks gather their findings during the loop; they are printed and turned into an
 * exit code after it ends. Usage errors found here give 2, failed runs 1.
 */
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/AppOptions.h"
#include "app/AppPaths.h"
#include "app/AppShell.h"
#include "app/DigScript.h"
#include "app/LayoutCheck.h"
#include "app/LevelRunner.h"
#include "app/ResultCheck.h"
#include "app/ScreenshotCheck.h"
#include "core/audio/SoundManager.h"
#include "engine/Engine.h"
#include "level/GameManager.h"
#include "level/runtime/HeadlessLevelRun.h"
#include "level/startup/GameScenes.h"
#include "level/startup/GameSession.h"
#include "platform/DataFolderLock.h"
#include "platform/SafeFile.h"
#include "platform/audio/AudioDeviceFactory.h"
#include "screens/UIManager.h"
#include "store/LocalDB.h"
#include "store/server/ServerSettings.h"

namespace {

// The game: "Loader" makes the store in the player's data folder, "Main" plays.
int RunGame(const AppOptions& options, const std::vector<DigStroke>& strokes, const char* argv0) {
    const std::filesystem::path data = AppPaths::DataFolder(options.dataDir, AppPaths::GetEnv);
    if (data.empty()) {
        std::fprintf(stderr, "sandpath: no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir DIR\n");
        return 1;
    }
    std::error_code ec;
    // A folder that already exists leaves `ec` clear, so only a real failure stops the start.
    std::filesystem::create_directories(data, ec);
    if (ec) {
        std::fprintf(stderr, "sandpath: cannot use data folder %s: %s\n", data.string().c_str(), ec.message().c_str());
        return 1;
    }
    std::string busy;
    // Declared before the session, so it is destroyed after it: the lock object lives until the
    // session is gone.
    const auto lock = platform::DataFolderLock::Acquire(data, busy);
    if (!lock) {
        std::fprintf(stderr, "sandpath: %s; close it first, or pass another --data-dir\n", busy.c_str());
        return 1;
    }
    // Must follow the lock: without it, the temporary files of another running game could be taken
    // for leftovers and removed.
    platform::SafeFile::RemoveStaleTemps(data);
    // Both outlive the engine that AppShell makes and ends.
    SoundManager sound(platform::AudioDeviceFactory::Create(options.headless));
    SoundManager::Install(&sound);
    GameSession session(data, AppPaths::PackageFolder(argv0));
    session.SetServerSettings(ServerSettings::Read(options.server, data));
    DigScript digs(strokes);
    int frames = 0;
    bool firstScreen = false;
    AppShell::MoreFrames untilFirstScreen;
    if (options.untilFirstScreen) {
        // Returns true to keep going. The frame is counted before it is tested, so a menu found on
        // the fifth call is printed as "after 5 frames".
        untilFirstScreen = [&frames, &firstScreen](engine::Engine&) {
            ++frames;
            const GameManager* game = GameManager::instance;
            // The gameView state alone is not enough: the level counts as open once it has its
            // data and its build has ended.
            firstScreen = UIManager::state == GameState::mainView ||
                          (UIManager::state == GameState::gameView && game && !game->buildRunning && game->levelData);
            return !firstScreen;
        };
    }
    LayoutCheck layout;
    // Any value but "lost" makes a won check. Without a result option the object still exists but
    // is never fed.
    ResultCheck result(options.result == "lost" ? ResultCheck::Result::lost : ResultCheck::Result::won);
    // The result screen's frame is the last, whenever the start-up lets the level show.
    if (!options.result.empty()) untilFirstScreen = [&result](engine::Engine&) { return !result.checked(); };
    int code = AppShell::Run(
        options,
        [&session](engine::Engine& engine) {
            GameScenes::Register(engine.scene(), session);
            engine.scene().LoadScene("Loader");
        },
        [&digs, &layout, &result, &options](engine::Engine& engine) {
            // Digs are fed ahead of the checks, so a check sees the level with this frame's
            // strokes already handed over.
            digs.Feed(engine);
            if (options.layoutCheck) layout.Feed(engine);
            if (!options.result.empty()) result.Feed(engine);
        },
        untilFirstScreen);
    // A loop that ended before either screen opened leaves `firstScreen` false, which turns a
    // clean code into 1.
    if (options.untilFirstScreen && code == 0) {
        if (firstScreen) {
            std::printf("first screen: %s after %d frames\n",
                        UIManager::state == GameState::mainView ? "main menu" : "first level", frames);
        } else {
            std::fprintf(stderr, "sandpath: the first screen did not open in %d frames\n", frames);
            code = 1;
        }
    }
    // Cleared before the returns below, since `sound` is destroyed when this function ends.
    SoundManager::Install(nullptr);
    // A layout that was never checked fails just as one with findings does. The summary goes to
    // standard output and each finding to standard error, so a script can read them apart.
    if (options.layoutCheck && code == 0) {
        if (!layout.checked()) {
            std::fprintf(stderr, "sandpath: the level never showed, so its layout was not checked (more --frames?)\n");
            return 1;
        }
        std::printf("%s\n", layout.summary().c_str());
        for (const std::string& failure : layout.failures()) std::fprintf(stderr, "layout: %s\n", failure.c_str());
        if (!layout.failures().empty()) return 1;
    }
    // Reported like the layout above. If the result screen was missing at the check, the summary
    // line is empty and the reason is among the failures.
    if (!options.result.empty() && code == 0) {
        if (!result.checked()) {
            std::fprintf(stderr,
                         "sandpath: the result screen never showed, so its layout was not checked (more --frames?)\n");
            return 1;
        }
        std::printf("%s\n", result.summary().c_str());
        for (const std::string& failure : result.failures()) std::fprintf(stderr, "result: %s\n", failure.c_str());
        if (!result.failures().empty()) return 1;
    }
    // The game stopped at its loading screen: a script or a test must not take that for a run.
    if (const LocalDB* db = session.localDB(); code == 0 && db && !db->IsContentReady()) {
        std::fprintf(stderr, "sandpath: the game's files cannot be read: %s\n", db->ContentProblem().c_str());
        return 1;
    }
    return code;
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = ParseAppOptions(argc, argv);
    if (const auto* error = std::get_if<AppOptionsError>(&parsed)) {
        std::fprintf(stderr, "sandpath: %s (see --help)\n", error->message.c_str());
        return 2;
    }
    const AppOptions& options = std::get<AppOptions>(parsed);
    if (options.help) {
        std::fputs(AppHelpText(), stdout);
        return 0;
    }
    // A level file wins over a screenshot check when both are given. Neither goes through RunGame,
    // so neither waits on the data folder lock.
    if (!options.level.empty()) return LevelRunner::Run(options);
    if (!options.checkScreenshot.empty()) return ScreenshotCheck::Run(options.checkScreenshot, options.size);
    std::vector<DigStroke> strokes;
    for (const std::string& text : options.digs) {
        // The stroke is added first and parsed in place. A failed parse leaves an unusable entry
        // behind, but the return drops the whole list with it.
        if (!HeadlessLevelRun::ParseStroke(text, strokes.emplace_back())) {
            std::fprintf(stderr, "sandpath: --dig needs points \"x,y x,y ...\", not '%s' (see --help)\n", text.c_str());
            return 2;
        }
    }
    // `argv` may hold no program name when `argc` is 0, so a null pointer is passed then.
    return RunGame(options, strokes, argc > 0 ? argv[0] : nullptr);
}
