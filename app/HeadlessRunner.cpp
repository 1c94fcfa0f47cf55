#include "app/HeadlessRunner.h"

#include <cstdio>

#include "core/runtime/HeadlessLevelRun.h"
#include "core/runtime/LevelFileReader.h"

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
    const LevelRunResult result =
        HeadlessLevelRun::Run(*level, digs, options.seconds.value_or(HeadlessLevelRun::defaultSeconds));
    if (options.json) std::printf("%s\n", result.ToJson().c_str());
    else std::printf("%s: %d of %d miners out in %.2f s\n", result.result.c_str(), result.exited, result.miners,
                     result.game_seconds);
    return 0;
}
