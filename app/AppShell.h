#pragma once
#include <functional>

#include "app/AppOptions.h"

namespace engine {
class Engine;
}

// Opens the window (or the null renderer when headless), creates the engine,
// lets `build` fill the scene and runs frames until the frame limit or a quit.
// `beforeFrame` may change each frame's input. Returns the process exit code.
class AppShell {
public:
    using EngineHook = std::function<void(engine::Engine&)>;
    static int Run(const AppOptions& options, const EngineHook& build, const EngineHook& beforeFrame = {});
};
