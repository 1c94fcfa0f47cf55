#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

#include "engine/Ease.h"
#include "engine/TweenHandle.h"
#include "engine/TweenSequence.h"
#include "engine/TweenSlot.h"

namespace engine {

class Engine;
class GameObject;

// Moves, scales, fades and values over time in a fixed pool of slots.
// Tweens advance once per frame after the delayed calls, end exactly on
// their target value, call their completion once, and stop silently when
// their target object is destroyed.
class TweenEngine {
public:
    static constexpr std::size_t kCapacity = 800;

    explicit TweenEngine(Engine& engine) : engine_(engine) {}
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    TweenHandle Move(GameObject& target, const glm::vec3& to, float duration);      // world position
    TweenHandle MoveLocal(GameObject& target, const glm::vec3& to, float duration); // local position
    TweenHandle Scale(GameObject& target, const glm::vec3& to, float duration);     // local scale
    // A float property through its accessors (alpha of a renderer or widget).
    TweenHandle Fade(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                     GameObject* target = nullptr);
    TweenHandle Value(float from, float to, float duration, std::function<void(float)> onUpdate,
                      GameObject* target = nullptr);
    TweenHandle DelayedCall(float delay, std::function<void()> call, GameObject* target = nullptr);
    TweenSequence Sequence();

    void Kill(std::uint64_t id, bool complete = false);
    // Stops every tween on the object; returns how many.
    int Kill(const GameObject& target);
    void KillAll();
    bool IsTweening(std::uint64_t id) const { return Find(id) != nullptr; }
    bool IsTweening(const GameObject& target) const;
    std::size_t ActiveCount() const;

    // Advances every tween by this frame's time (scaled or unscaled per tween).
    void Update();
    void Advance(float scaledDelta, float unscaledDelta);

private:
    friend class TweenHandle;
    friend class TweenSequence;
    TweenSlot* Find(std::uint64_t id);
    const TweenSlot* Find(std::uint64_t id) const;
    TweenHandle Allocate(TweenKind kind, float duration, GameObject* target);
    void Free(TweenSlot& slot);
    void Begin(TweenSlot& slot);
    void Apply(TweenSlot& slot, float elapsed);
    void ApplyEnd(TweenSlot& slot);
    float Step(TweenSlot& slot, float scaledDelta, float unscaledDelta);
    float StepSequence(TweenSlot& slot, float scaledDelta, float unscaledDelta);
    void Complete(TweenSlot& slot);
    static std::uint64_t MakeId(std::size_t index, std::uint32_t serial);
    // Calls fn on each slot in use, in slot order; slots freed on the way are
    // still passed (check `used`), slots taken on the way may be skipped.
    template <class Fn>
    void ForEachUsed(Fn&& fn);

    Engine& engine_;
    std::array<TweenSlot, kCapacity> slots_{};
    // One bit a slot in use: a frame visits the few live tweens, not the pool.
    static constexpr std::size_t kWords = (kCapacity + 63) / 64;
    std::array<std::uint64_t, kWords> usedBits_{};
    std::uint32_t nextSerial_ = 1;
    std::size_t cursor_ = 0;
    bool inPass_ = false;
    bool reportedFull_ = false;
};

} // namespace engine
