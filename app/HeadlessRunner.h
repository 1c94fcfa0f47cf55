#pragma once
#include "app/AppOptions.h"

// `--headless --level FILE`: plays one level file and prints its outcome.
// 2 for a level or stroke that cannot be used, 0 for a run that completed.
class HeadlessRunner {
public:
    static int Run(const AppOptions& options);
};
