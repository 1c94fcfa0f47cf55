#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/GraphicsSettings.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

class RoutineScheduler;
class InvokeScheduler;
class TweenEngine;
class PrefabRegistry;

// Owns the world and drives it one frame at a time. The platform layer calls
// Frame with the measured frame time (a fixed one in headless runs).
//
// Order within a frame: physics steps due (each: FixedUpdate, which takes the
// touches queued for the step, routines waiting for the step or for game
// time, delayed calls, the physics step with its contact callbacks), then
// Start of new components, Update, frame routines, tweens, LateUpdate,
// rendering, end-of-frame routines, deferred destruction and a pending scene
// load. Everything that shapes play runs inside the steps, so a run plays
// the same at any frame rate.
class Engine {
public:
    Engine();
    ~Engine();

    // The engine whose frame is running; game code reaches time, input and
    // the scene through it.
    static Engine& current();
    static bool hasCurrent();

    Scene& scene() { return *scene_; }
    TimeState& time() { return time_; }
    Input& input() { return input_; }
    RoutineScheduler& routines() { return *routines_; }
    InvokeScheduler& invokes() { return *invokes_; }
    TweenEngine& tweens() { return *tweens_; }
    PrefabRegistry& prefabs() { return *prefabs_; }
    GraphicsSettings& graphics() { return graphics_; }
    // Tells this engine from every earlier one, even at the same address.
    unsigned long long runId() const { return runId_; }

    void Frame(float deltaSeconds);
    // Runs exactly one physics step outside the frame loop (tests, benchmarks).
    void FixedStep();

    // While held, game time runs on but no physics step is due (a level that
    // is still being built over several frames does not start moving).
    void HoldFixedSteps(bool held) { stepsHeld_ = held; }
    bool fixedStepsHeld() const { return stepsHeld_; }

    // Called once per frame after LateUpdate (the renderer registers here).
    void SetRenderHook(std::function<void()> hook) { render_ = std::move(hook); }

private:
    TimeState time_;
    GraphicsSettings graphics_;
    unsigned long long runId_ = 0;
    Input input_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<InvokeScheduler> invokes_;
    std::unique_ptr<TweenEngine> tweens_;
    std::unique_ptr<PrefabRegistry> prefabs_;
    std::function<void()> render_;
    void AdvanceClock(float deltaSeconds);
    int DuePhysicsSteps();

    double fixedAccumulator_ = 0.0;
    bool inFrame_ = false;
    bool stepsHeld_ = false;
};

} // namespace engine
