/*
 * Runs a component's life cycle hooks and forwards its coroutines and delayed calls to the
 * engine's schedulers, naming itself as their owner. Flags record which hooks have run, and
 * enabledCalled_ keeps OnEnable and OnDisable paired whether a change comes from setEnabled or
 * from destruction. The engine is reached through owner_, so owner_ must be set before any
 * scheduler is used.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/InvokeScheduler.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "platform/Log.h"

namespace engine {

Component::~Component() = default;

Engine& Component::engine() const { return owner_->scene().engine(); }

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Comes before the early return, so a change on an inactive object is reported too; only the
    // hooks are skipped.
    Scene::StructureChanged();
    if (!alive() || !owner_->activeInHierarchy()) return;
    if (enabled && !enabledCalled_)
        CallEnable();
    else if (!enabled && enabledCalled_)
        CallDisable();
}

bool Component::Answers(std::string_view message) const {
    for (const Handler& h : handlers_)
        if (h.message == message) return true;
    return false;
}

void Component::Answer(std::string message, std::function<void(const std::any&)> handler) {
    auto call = std::make_shared<std::function<void(const std::any&)>>(std::move(handler));
    // A message has one handler per component: registering it again replaces the first.
    for (Handler& h : handlers_)
        if (h.message == message) {
            h.call = std::move(call);
            return;
        }
    handlers_.push_back({std::move(message), std::move(call)});
}

void Component::Answer(std::string message, std::function<void()> handler) {
    Answer(std::move(message), [h = std::move(handler)](const std::any&) { h(); });
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string name) {
    if (!alive() || !isActiveAndEnabled()) {
        platform::Log::Error("Coroutine '" + name + "' couldn't be started because " + owner_->ToString() +
                             " is inactive or its component is disabled");
        return {};
    }
    return engine().routines().Start(*this, std::move(routine), std::move(name));
}

void Component::StopCoroutine(RoutineHandle handle) { engine().routines().Stop(*this, handle); }
void Component::StopCoroutine(std::string_view name) { engine().routines().Stop(*this, name); }
void Component::StopAllCoroutines() { engine().routines().StopAll(*this); }

void Component::Invoke(std::string name, float seconds, std::function<void()> call, float repeatRate) {
    // Refused without a log entry. Unlike StartCoroutine, a disabled component may still schedule
    // calls.
    if (!alive()) return;
    engine().invokes().Add(*this, std::move(name), seconds, std::move(call), repeatRate);
}

void Component::CancelInvoke(std::string_view name) { engine().invokes().Cancel(*this, name); }
void Component::CancelInvoke() { engine().invokes().CancelAll(*this); }
bool Component::IsInvoking(std::string_view name) const { return engine().invokes().IsInvoking(*this, name); }

void Component::SetTimersPaused(bool paused) {
    // Pauses do not stack: after two calls with true, a single false resumes everything.
    if (paused == timersPaused_) return;
    timersPaused_ = paused;
    engine().routines().SetPaused(*this, paused);
    engine().invokes().SetPaused(*this, paused);
}

void Component::FixedUpdate() { Scene::HookUnused(*this, Scene::kFixedUpdatePass); }
void Component::Update() { Scene::HookUnused(*this, Scene::kUpdatePass); }
void Component::LateUpdate() { Scene::HookUnused(*this, Scene::kLateUpdatePass); }

void Component::CallAwake() {
    if (awoken_) return;
    // Set before the hook, so a nested CallAwake cannot run Awake twice.
    awoken_ = true;
    Awake();
}

void Component::CallEnable() {
    // Set before the hook: if OnEnable disables its own component, setEnabled sees the flag and
    // calls OnDisable at once.
    enabledCalled_ = true;
    OnEnable();
}

void Component::CallDisable() {
    enabledCalled_ = false;
    // Routines belong to the enabled state; they do not survive it.
    engine().routines().StopAll(*this);
    OnDisable();
}

void Component::CallStart() {
    started_ = true;
    Start();
}

void Component::CallDestroy() {
    // A component whose OnEnable never ran, or was already matched by OnDisable, goes straight to
    // OnDestroy.
    if (enabledCalled_) CallDisable();
    // CallDisable stops only routines and may be skipped, so delayed calls are cleared here,
    // including those OnDisable added.
    StopTimers();
    OnDestroy();
    StopTimers(); // anything OnDestroy scheduled
}

void Component::StopTimers() {
    engine().routines().StopAll(*this);
    engine().invokes().CancelAll(*this);
}

} // namespace engine
