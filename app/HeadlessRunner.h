#pragma once
#include "app/AppOptions.h"

// `--headless --level FILE`: plays one level file and prints its outcome.
// 2 for a level, stroke or solution file that cannot be used, 1 for a
// recorded run that was not won, 0 for a run that completed.
class HeadlessRunner {
public:
    static int Run(const AppOptions& options);
};
