#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/InvokeScheduler.h"
#include "engine/PrefabRegistry.h"
#include "engine/RoutineScheduler.h"
#include "engine/TweenEngine.h"
#include "engine/physics/Physics2D.h"
#include "platform/Log.h"

namespace engine {
namespace {
// Live engines, most recent last. A stack rather than a single pointer so
// engines may end in any order.
std::vector<Engine*>& LiveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}
} // namespace

Engine::Engine() {
    static unsigned long long runs = 0;
    runId_ = ++runs;
    LiveEngines().push_back(this);
    routines_ = std::make_unique<RoutineScheduler>(*this);
    invokes_ = std::make_unique<InvokeScheduler>(*this);
    tweens_ = std::make_unique<TweenEngine>(*this);
    prefabs_ = std::make_unique<PrefabRegistry>(*this);
    scene_ = std::make_unique<Scene>(*this);
}

Engine::~Engine() {
    // Objects go first: their OnDestroy may still stop routines or tweens.
    scene_.reset();
    prefabs_.reset();
    tweens_.reset();
    invokes_.reset();
    routines_.reset();
    auto& engines = LiveEngines();
    engines.erase(std::remove(engines.begin(), engines.end(), this), engines.end());
}

Engine& Engine::current() {
    if (LiveEngines().empty()) {
        platform::Log::Error("Engine::current() called with no engine alive");
        std::abort();
    }
    return *LiveEngines().back();
}

bool Engine::hasCurrent() { return !LiveEngines().empty(); }

void Engine::AdvanceClock(float deltaSeconds) {
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0f) {
        platform::Log::Error("Engine::Frame: invalid frame time " + std::to_string(deltaSeconds) + ", using 0");
        deltaSeconds = 0.0f;
    }
    time_.unscaledDeltaTime = deltaSeconds;
    time_.unscaledTime += deltaSeconds;
    // Clamped before scaling so that fast forward keeps its ratio on slow frames.
    const float clamped = std::min(deltaSeconds, time_.maximumDeltaTime);
    time_.deltaTime = clamped * time_.timeScale;
    time_.time += time_.deltaTime;
    if (!stepsHeld_) fixedAccumulator_ += time_.deltaTime;
    ++time_.frameCount;
}

int Engine::DuePhysicsSteps() {
    const double step = time_.fixedDeltaTime;
    // Frame times that are exact multiples of the step in decimal are not in
    // binary; the tolerance keeps 3 x 0.02 at three steps, not two.
    const double tolerance = step * 1e-4;
    int steps = 0;
    while (fixedAccumulator_ + tolerance >= step) {
        fixedAccumulator_ -= step;
        ++steps;
    }
    if (std::fabs(fixedAccumulator_) < tolerance) fixedAccumulator_ = 0.0;
    return steps;
}

void Engine::Frame(float deltaSeconds) {
    inFrame_ = true;
    {
        Scene::BusyScope busy(*scene_);
        AdvanceClock(deltaSeconds);
        const int steps = DuePhysicsSteps();
        for (int i = 0; i < steps && !stepsHeld_; ++i) FixedStep();
        if (stepsHeld_) fixedAccumulator_ = 0.0;
        scene_->RunStarts();
        scene_->RunUpdate();
        routines_->RunFrame();
        tweens_->Update();
        scene_->RunLateUpdate();
        if (render_) render_();
        routines_->RunEndOfFrame();
    }
    scene_->FlushDestroyed();
    scene_->ApplyPendingSceneLoad();
    inFrame_ = false;
}

void Engine::FixedStep() {
    {
        Scene::BusyScope busy(*scene_);
        const float frameDelta = time_.deltaTime;
        const double frameTime = time_.time;
        ++time_.fixedStepCount;
        time_.fixedTime += time_.fixedDeltaTime;
        // Inside the step the clock reads the step's own time, so play
        // does not depend on how the frames fell.
        time_.time = time_.fixedTime;
        time_.deltaTime = time_.fixedDeltaTime;
        time_.inFixedTimeStep = true;
        scene_->RunStarts();
        scene_->RunFixedUpdate();
        input_.StepTouchesTaken();
        routines_->RunFixedStep();
        invokes_->Run();
        scene_->physics().Step(time_.fixedDeltaTime);
        time_.inFixedTimeStep = false;
        time_.deltaTime = frameDelta;
        time_.time = frameTime;
    }
    // Outside a frame (tests, benchmarks) the step is its own delivery point.
    if (!inFrame_) scene_->FlushDestroyed();
}

} // namespace engine
