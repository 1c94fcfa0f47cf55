#pragma once
#include <functional>

#include "app/AppOptions.h"

namespace engine {
class Engine;
}

// Opens the window (or the null renderer when headless), creates the engine,
// lets `build` fill the scene and runs frames until the frame limit or a quit.
// Returns the process exit code.
class AppShell {
public:
    static int Run(const AppOptions& options, const std::function<void(engine::Engine&)>& build);
};
