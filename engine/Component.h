#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class Collider2D;
class Engine;
struct Collision2D;

// A behaviour attached to a game object. Hooks run in the engine's order:
// Awake at creation, OnEnable, Start before the first update, FixedUpdate
// each physics step, Update and LateUpdate each frame, OnDisable, OnDestroy.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return owner_->transform(); }
    Scene& scene() const { return owner_->scene(); }
    const std::string& name() const { return owner_->name; }
    const std::string& tag() const { return owner_->tag; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

    // Broadcast messages this component answers, by name.
    bool Answers(std::string_view message) const;

    // Timed routines, owned by this component: they stop when it is disabled,
    // its object is deactivated or destroyed. A routine runs at once up to its
    // first wait; starting one on an inactive component is refused (logged).
    RoutineHandle StartCoroutine(Routine routine, std::string name = {});
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // Delayed calls by name in scaled time; a name can be cancelled before it
    // runs. `repeatRate` > 0 repeats the call until cancelled. They survive
    // disabling and are dropped when the component is destroyed.
    void Invoke(std::string name, float seconds, std::function<void()> call, float repeatRate = 0.0f);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Freezes (true) or resumes (false) this component's routines and delayed
    // calls; waits in progress keep their remaining time. Used while a level
    // is paused so scheduled moves do not run on.
    void SetTimersPaused(bool paused);
    bool timersPaused() const { return timersPaused_; }

    // Physics callbacks, delivered after the physics step that produced them.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions are reached only by components that do not override
    // them (never call them from an override): the scene then leaves the
    // component out of that frame pass.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Registers a broadcast message name; handlers take the broadcast's argument.
    void Answer(std::string message, std::function<void(const std::any&)> handler);
    void Answer(std::string message, std::function<void()> handler);

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;
    Engine& engine() const;
    void CallAwake();
    void CallEnable();
    void CallDisable();
    void CallStart();
    void CallDestroy();
    void StopTimers();

    struct Handler {
        std::string message;
        // Shared so that a running handler survives being re-registered.
        std::shared_ptr<std::function<void(const std::any&)>> call;
    };
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // OnEnable ran without a matching OnDisable
    bool timersPaused_ = false;
    // Frame passes whose hook this component may override (see FixedUpdate).
    std::uint8_t hooks_ = 0xff;
    std::vector<Handler> handlers_;
};

} // namespace engine
