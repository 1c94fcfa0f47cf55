/*
 * Opens a platform, lets the caller build the scene and then drives the engine frame by frame.
 * Each round polls input, copies it into the engine, runs the hooks around engine.Frame, saves
 * pictures if asked, presents, and works out the time step of the next frame. A headless run swaps
 * in a null backend and scripted input but goes through the same loop. Failing to open the
 * platform or to save a picture returns 1; other ways out of the loop return 0.
 */
#include "app/AppShell.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/FrameStats.h"
#include "engine/Engine.h"
#include "engine/render/SceneRenderer.h"
#include "platform/ImageFile.h"
#include "platform/Log.h"
#include "platform/TouchTracker.h"
#include "platform/gl/GlRenderBackend.h"
#include "platform/null/NullRenderBackend.h"
#include "platform/null/ScriptedInputSource.h"
#include "platform/sdl/SdlInputSource.h"
#include "platform/sdl/SdlWindow.h"

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

// The switch has no default label, so a compiler can warn when a phase is added. A value outside
// the enum ends up as Canceled.
engine::TouchPhase ToEngine(platform::TouchPhase phase) {
    switch (phase) {
    case platform::TouchPhase::Began: return engine::TouchPhase::Began;
    case platform::TouchPhase::Moved: return engine::TouchPhase::Moved;
    case platform::TouchPhase::Stationary: return engine::TouchPhase::Stationary;
    case platform::TouchPhase::Ended: return engine::TouchPhase::Ended;
    case platform::TouchPhase::Canceled: return engine::TouchPhase::Canceled;
    }
    return engine::TouchPhase::Canceled;
}

std::vector<engine::Touch> ToEngine(const std::vector<platform::TouchPoint>& points) {
    std::vector<engine::Touch> touches;
    touches.reserve(points.size());
    for (const platform::TouchPoint& p : points)
        touches.push_back({p.fingerId, p.position, p.deltaPosition, ToEngine(p.phase)});
    return touches;
}

// What a run needs; a window only when not headless.
struct Platform {
    // Members are destroyed in reverse order, so input and backend, which are created from the
    // window, go before it.
    std::unique_ptr<platform::SdlWindow> window;
    std::unique_ptr<platform::RenderBackend> backend;
    std::unique_ptr<platform::InputSource> input;
};

// The window must exist first, as the backend and the input are both made from it. On false, p may
// be partly filled and the caller's copy cleans it up.
bool OpenPlatform(const AppOptions& options, Platform& p) {
    if (options.headless) {
        p.backend = std::make_unique<platform::NullRenderBackend>(options.size);
        p.input = std::make_unique<platform::ScriptedInputSource>();
        return true;
    }
    p.window = platform::SdlWindow::Create("Sandpath", options.size);
    if (!p.window) return false;
    p.backend = platform::GlRenderBackend::Create(*p.window);
    if (!p.backend) return false;
    p.input = std::make_unique<platform::SdlInputSource>(*p.window);
    return true;
}

} // namespace

int AppShell::Run(const AppOptions& options, const EngineHook& build, const EngineHook& beforeFrame,
                  const MoreFrames& afterFrame, const FrameTimes& frameTimes, const FrameShot& frameShot) {
    Platform p;
    if (!OpenPlatform(options, p)) {
        platform::Log::Error("sandpath: cannot open a window; try --headless");
        return 1;
    }
    // Declared after the platform so that the engine and renderer go first.
    engine::Engine engine;
    engine::SceneRenderer renderer(*p.backend);
    renderer.Attach(engine);
    // Headless frames are drawn only when something looks at them: a
    // screenshot, or the frame statistics with their draw counts.
    renderer.drawFrames = !options.headless || options.frameStats || !options.screenshot.empty();
    // Set before build because building a scene may read it, as CaveView::Build does for its
    // aspect ratio. The loop sets it again each frame to follow a change of the drawable size.
    engine.input().screenSize = glm::vec2(p.backend->drawableSize());
    build(engine);

    const std::optional<int> limit = options.FrameLimit();
    platform::TouchTracker touches;
    const float fixedFrame = options.fps ? 1.0f / static_cast<float>(*options.fps) : kHeadlessFrame;
    // With --fps 50 this is 20 ms. Without --fps it is zero and the window loop does not wait.
    const auto pace = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(options.fps ? 1.0 / *options.fps : 0.0));
    auto last = std::chrono::steady_clock::now();
    auto due = last + pace;
    // No frame has been measured yet, so the first one in a window uses the fixed time step too.
    float delta = frameTimes ? frameTimes(0) : fixedFrame;
    FrameStats stats;
    for (int frame = 0; !limit || frame < *limit; ++frame) {
        const auto frameStart = std::chrono::steady_clock::now();
        if (!p.input->Poll(touches)) break;
        engine.input().SetTouches(ToEngine(touches.Frame()));
        engine.input().screenSize = glm::vec2(p.backend->drawableSize());
        engine.input().safeAreaInsets = options.safeArea;
        engine.input().leftAltHeld = p.input->LeftAltHeld();
        // Runs after the polled input is stored, so the hook can replace it, as DigScript::Feed
        // does with touches.
        if (beforeFrame) beforeFrame(engine);
        engine.Frame(delta);
        const bool more = !afterFrame || afterFrame(engine);
        const bool lastFrame = !more || (limit && frame + 1 == *limit);
        // Pixels are read before Present, because a back buffer's content is not guaranteed after
        // a swap.
        if (lastFrame && !options.screenshot.empty() &&
            !platform::ImageFile::SavePng(p.backend->ReadPixels(), options.screenshot))
            return 1;
        if (frameShot) {
            const std::filesystem::path shot = frameShot(engine);
            if (!shot.empty() && !platform::ImageFile::SavePng(p.backend->ReadPixels(), shot)) return 1;
        }
        if (!more) break;
        p.backend->Present();
        // Covers the time from before Poll to after Present. The wait for --fps comes later and is
        // not counted.
        if (options.frameStats)
            stats.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count(),
                      renderer.lastDrawCount());
        if (options.headless) {
            if (frameTimes) delta = frameTimes(frame + 1);
            continue;
        }
        // A slow phone: each frame waits for its turn.
        if (options.fps) {
            // With a pace of 20 ms and due at 100 ms, a frame done at 110 does not wait and the
            // next is due at 120. One done at 150 makes due 150, not 120, so a long stall is not
            // made up by a burst of short frames.
            std::this_thread::sleep_until(due);
            due = std::max(due + pace, std::chrono::steady_clock::now());
        }
        const auto now = std::chrono::steady_clock::now();
        // Measured from one loop end to the next, so the time slept is part of the step.
        delta = std::chrono::duration<float>(now - last).count();
        last = now;
    }
    // A backend that keeps the static layers says how often it drew them again.
    if (options.frameStats)
        std::printf("%s%s\n", stats.Summary().c_str(),
                    renderer.keptLayerRedraws()
                        ? (", static layers drawn " + std::to_string(renderer.keptLayerRedraws()) + " times").c_str()
                        : "");
    return 0;
}
