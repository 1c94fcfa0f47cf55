/*
 * Plays a single level file through AppShell's frame loop and turns the outcome into printed text
 * and an exit code. Run first settles the inputs that can be refused, strokes, then the level,
 * then the solution, so bad input returns 2 before a sound device is made. Play then ties a
 * LevelFileRun to the loop's callbacks: one builds the scene, one feeds the run before a frame,
 * one collects its result afterwards.
 */
#include "app/LevelRunner.h"

#include <cstdio>
#include <optional>

#include "app/AppShell.h"
#include "app/SolutionFile.h"
#include "core/audio/SoundManager.h"
#include "engine/Engine.h"
#include "level/runtime/HeadlessLevelRun.h"
#include "level/runtime/HeadlessRecording.h"
#include "level/runtime/LevelFileReader.h"
#include "level/runtime/LevelFileRun.h"
#include "level/runtime/StageListFile.h"
#include "platform/audio/AudioDeviceFactory.h"

// The callbacks hold `run` and `result` by reference, so both must outlive the call.
int LevelRunner::Play(const AppOptions& options, LevelFileRun& run, LevelRunResult& result,
                      const AppShell::FrameTimes& frameTimes) {
    // Taken after every frame: the level goes with the engine.
    return AppShell::Run(
        options, [&run](engine::Engine& engine) { run.Build(engine.scene()); },
        [&run](engine::Engine& engine) { run.BeforeFrame(engine); },
        [&run, &result](engine::Engine&) {
            // Copied before Done is asked, so the frame that ends the run is in the result too.
            result = run.Result();
            return !run.Done();
        },
        frameTimes);
}

int LevelRunner::Run(const AppOptions& options) {
    std::vector<DigStroke> digs;
    for (const std::string& text : options.digs) {
        DigStroke stroke;
        if (!HeadlessLevelRun::ParseStroke(text, stroke)) {
            std::fprintf(stderr, "sandpath: --dig needs points \"x,y x,y ...\", not '%s' (see --help)\n", text.c_str());
            return 2;
        }
        digs.push_back(std::move(stroke));
    }
    std::string error;
    const auto level = LevelFileReader::Read(options.level, error);
    if (!level) {
        std::fprintf(stderr, "sandpath: %s\n", error.c_str());
        return 2;
    }
    // Stays empty without a solution or record option, and the run is then given a null pointer.
    std::optional<HeadlessRecording> recording;
    if (!options.solution.empty()) {
        std::optional<Solution> solution = SolutionFile::Read(options.solution, error);
        if (!solution) {
            std::fprintf(stderr, "sandpath: %s\n", error.c_str());
            return 2;
        }
        recording = HeadlessRecording::Play(std::move(*solution));
    } else if (!options.record.empty()) {
        recording = HeadlessRecording::Record();
    }
    // The level's look comes from its stage in the content folder it sits in.
    LevelFileRun run(*level, {digs, options.seconds.value_or(HeadlessLevelRun::defaultSeconds),
                              recording ? &*recording : nullptr, StageListFile::BesideLevel(options.level)});
    SoundManager sound(platform::AudioDeviceFactory::Create(options.headless));
    SoundManager::Install(&sound);
    LevelRunResult result;
    const int code = Play(options, run, result);
    // `sound` dies with this function, so the installed pointer is cleared first, ahead of the
    // early return below as well.
    SoundManager::Install(nullptr);
    if (code != 0) return code;
    if (options.json)
        std::printf("%s\n", result.ToJson().c_str());
    else
        std::printf("%s: %d of %d miners out in %.2f s\n", result.result.c_str(), result.exited, result.miners,
                    result.game_seconds);
    // A non-empty record path means one of the branches above filled `recording`, so it can be
    // dereferenced here.
    if (!options.record.empty()) {
        // The outcome is already printed by now: a run that was not won still shows its result
        // line, then ends with 1.
        if (!recording->Recorded() || recording->Compressed().empty()) {
            std::fprintf(stderr, "sandpath: the run was not won, so no solution went to %s\n",
                         options.record.string().c_str());
            return 1;
        }
        if (!SolutionFile::Write(options.record, recording->Compressed(), error)) {
            std::fprintf(stderr, "sandpath: %s\n", error.c_str());
            return 2;
        }
    }
    return 0;
}
