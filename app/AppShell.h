#pragma once
#include <filesystem>
#include <functional>

#include "app/AppOptions.h"

namespace engine {
class Engine;
}

// Opens the window (or the null renderer when headless), creates the engine,
// lets `build` fill the scene and runs frames until the frame limit, a quit,
// or `afterFrame` saying the run is over (that frame is the last, the one a
// screenshot shows). `beforeFrame` may change each frame's input. Frame
// times: measured in the window (paced to --fps when given); headless 1/fps
// (60 by default), or `frameTimes(frame)` when set. Returns the exit code.
class AppShell {
public:
    using EngineHook = std::function<void(engine::Engine&)>;
    using MoreFrames = std::function<bool(engine::Engine&)>;
    using FrameTimes = std::function<float(int frame)>;
    // Where to save this frame's picture, or an empty path (tests that
    // look at several moments of one run).
    using FrameShot = std::function<std::filesystem::path(engine::Engine&)>;
    static int Run(const AppOptions& options, const EngineHook& build, const EngineHook& beforeFrame = {},
                   const MoreFrames& afterFrame = {}, const FrameTimes& frameTimes = {},
                   const FrameShot& frameShot = {});
};
