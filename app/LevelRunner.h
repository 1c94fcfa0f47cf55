#pragma once
#include "app/AppOptions.h"
#include "app/AppShell.h"
#include "level/runtime/LevelRunResult.h"

class LevelFileRun;

// `--level FILE`: plays one level file, in the window or headless, through
// the app's own frame loop, and prints its outcome. 2 for a level, stroke or
// solution file that cannot be used, 1 for a recorded run that was not won,
// 0 for a run that completed.
class LevelRunner {
public:
    static int Run(const AppOptions& options);
    // The frame loop of `run`; `result` is how it stood after the last frame.
    static int Play(const AppOptions& options, LevelFileRun& run, LevelRunResult& result,
                    const AppShell::FrameTimes& frameTimes = {});
};
