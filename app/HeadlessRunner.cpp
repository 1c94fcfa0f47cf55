/*
 * Plays one level file without a window and reports the outcome as text or JSON. Strokes, level
 * and solution are all read before the run, so bad input ends with 2 and no outcome line. A
 * recording object is handed to the run either to play a solution or to collect the strokes, and
 * afterwards a won recording is written to its file.
 */
#include "app/HeadlessRunner.h"

#include <cstdio>
#include <optional>

#include "app/SolutionFile.h"
#include "level/runtime/HeadlessLevelRun.h"
#include "level/runtime/HeadlessRecording.h"
#include "level/runtime/LevelFileReader.h"

int HeadlessRunner::Run(const AppOptions& options) {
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
    std::optional<HeadlessRecording> recording;
    if (!options.solution.empty()) {
        std::optional<Solution> solution = SolutionFile::Read(options.solution, error);
        if (!solution) {
            std::fprintf(stderr, "sandpath: %s\n", error.c_str());
            return 2;
        }
        recording = HeadlessRecording::Play(std::move(*solution));
    } else if (!options.record.empty()) {
        // Reached only without --solution. With neither option the recording stays empty and the
        // run gets a null pointer.
        recording = HeadlessRecording::Record();
    }
    const LevelRunResult result =
        HeadlessLevelRun::Run(*level, digs, options.seconds.value_or(HeadlessLevelRun::defaultSeconds),
                              recording ? &*recording : nullptr);
    // Printed before the recording is dealt with, so the outcome appears even when the exit code
    // is 1 or 2 below.
    if (options.json) std::printf("%s\n", result.ToJson().c_str());
    else std::printf("%s: %d of %d miners out in %.2f s\n", result.result.c_str(), result.exited, result.miners,
                     result.game_seconds);
    if (!options.record.empty()) {
        // recording can be dereferenced here because ParseAppOptions refuses --record together
        // with --solution, so a record path means that Record() was called above.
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
