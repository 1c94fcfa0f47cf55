/*
 * Runs tweens, delayed calls and sequences from a fixed pool of slots, which callers reach only
 * through ids that go stale when a slot is freed. A factory method takes a slot and stores the
 * goal; Advance() then steps each slot that no sequence owns, and a sequence steps its own members
 * one after another. A tween waits out its delay, reads its start value in Begin(), eases through
 * Apply(), and finishes through ApplyEnd() and Complete(). User callbacks may kill or create
 * tweens at nearly any point, so code that goes on after one looks its slot up again by id.
 */
#include "engine/TweenEngine.h"

#include <bit>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "platform/Log.h"

namespace engine {
namespace {
constexpr float kTimeTolerance = static_cast<float>(kClockTolerance);

glm::vec3 EaseVec(const EaseFunction& ease, const glm::vec3& a, const glm::vec3& b, float t, float d) {
    return {ease(a.x, b.x, t, d), ease(a.y, b.y, t, d), ease(a.z, b.z, t, d)};
}
} // namespace

template <class Fn>
void TweenEngine::ForEachUsed(Fn&& fn) {
    // Each word is copied when the loop reaches it. A slot freed later in the same word is
    // therefore still visited, and one taken in a word further on is visited too, which is why
    // callers check `used` and Advance() checks `fresh`.
    for (std::size_t w = 0; w < kWords; ++w)
        for (std::uint64_t bits = usedBits_[w]; bits != 0; bits &= bits - 1)
            fn(slots_[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))]);
}

// The low 16 bits hold index + 1 and the serial sits above them, so slot 0 with serial 1 gives
// 65537. The offset keeps id 0 free to mean no tween, and the pool must stay below 65536 slots.
std::uint64_t TweenEngine::MakeId(std::size_t index, std::uint32_t serial) {
    return (static_cast<std::uint64_t>(serial) << 16) | static_cast<std::uint64_t>(index + 1);
}

TweenSlot* TweenEngine::Find(std::uint64_t id) {
    const std::uint64_t index = (id & 0xFFFF);
    if (index == 0 || index > kCapacity) return nullptr;
    TweenSlot& slot = slots_[index - 1];
    // Free() leaves the serial in place, so `used` rejects a freed slot and the serial rejects an
    // old id once the slot is taken again.
    return (slot.used && slot.serial == static_cast<std::uint32_t>(id >> 16)) ? &slot : nullptr;
}

const TweenSlot* TweenEngine::Find(std::uint64_t id) const { return const_cast<TweenEngine*>(this)->Find(id); }

TweenHandle TweenEngine::Allocate(TweenKind kind, float duration, GameObject* target) {
    // The search starts after the slot taken last and wraps around, so it usually finds a free one
    // at once instead of rescanning the busy start of the pool.
    for (std::size_t n = 0; n < kCapacity; ++n) {
        const std::size_t i = (cursor_ + n) % kCapacity;
        TweenSlot& slot = slots_[i];
        if (slot.used) continue;
        cursor_ = (i + 1) % kCapacity;
        slot = TweenSlot{};
        slot.used = true;
        usedBits_[i / 64] |= std::uint64_t{1} << (i % 64);
        // A slot taken during Advance() sits out the rest of that pass; otherwise a tween started
        // by a callback could move in the same frame or not, depending on its slot's position.
        slot.fresh = inPass_;
        slot.serial = nextSerial_++;
        if (nextSerial_ == 0) nextSerial_ = 1;
        slot.kind = kind;
        // Negative and NaN durations become 0, which ends the tween on its first step after the
        // delay.
        slot.duration = duration > 0.0f ? duration : 0.0f;
        slot.ease = EaseLinear;
        if (target) {
            // The Ref tells whether the object still lives; targetKey is only an address for
            // matching in Kill() and IsTweening().
            slot.hasTarget = true;
            slot.target = Ref<GameObject>(target);
            slot.targetKey = target;
        }
        return TweenHandle(this, MakeId(i, slot.serial));
    }
    // Logged once until Free() releases a slot. The empty handle returned below has id 0, which
    // Find() rejects, so the factory methods skip their set-up.
    if (!reportedFull_) {
        platform::Log::Error("TweenEngine: all " + std::to_string(kCapacity) +
                             " tween slots are in use; new tweens are dropped");
        reportedFull_ = true;
    }
    return {};
}

void TweenEngine::Free(TweenSlot& slot) {
    if (!slot.used) return;
    // The step ids are moved out because the reset below clears the slot. Steps that have already
    // ended no longer resolve and are skipped; the others are freed with their sequence, without
    // their completion being called.
    const auto steps = std::move(slot.steps);
    const std::uint32_t serial = slot.serial;
    const auto i = static_cast<std::size_t>(&slot - slots_.data());
    usedBits_[i / 64] &= ~(std::uint64_t{1} << (i % 64));
    slot = TweenSlot{};
    slot.serial = serial;
    reportedFull_ = false;
    for (std::uint64_t id : steps)
        if (TweenSlot* s = Find(id)) Free(*s);
}

TweenHandle TweenEngine::Move(GameObject& target, const glm::vec3& to, float duration) {
    // Only the goal is stored now; the start is read in Begin(), so a tween that waits sets off
    // from wherever the object is by then.
    TweenHandle h = Allocate(TweenKind::Move, duration, &target);
    if (TweenSlot* s = Find(h.id())) s->to3 = to;
    return h;
}

TweenHandle TweenEngine::MoveLocal(GameObject& target, const glm::vec3& to, float duration) {
    TweenHandle h = Allocate(TweenKind::MoveLocal, duration, &target);
    if (TweenSlot* s = Find(h.id())) s->to3 = to;
    return h;
}

TweenHandle TweenEngine::Scale(GameObject& target, const glm::vec3& to, float duration) {
    TweenHandle h = Allocate(TweenKind::Scale, duration, &target);
    if (TweenSlot* s = Find(h.id())) s->to3 = to;
    return h;
}

TweenHandle TweenEngine::Fade(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                              GameObject* target) {
    TweenHandle h = Allocate(TweenKind::Fade, duration, target);
    if (TweenSlot* s = Find(h.id())) {
        s->getter = std::move(get);
        s->setter = std::move(set);
        s->to = to;
    }
    return h;
}

TweenHandle TweenEngine::Value(float from, float to, float duration, std::function<void(float)> onUpdate,
                               GameObject* target) {
    TweenHandle h = Allocate(TweenKind::Value, duration, target);
    if (TweenSlot* s = Find(h.id())) {
        s->setter = std::move(onUpdate);
        s->from = from;
        s->hasFrom = true;
        s->to = to;
    }
    return h;
}

TweenHandle TweenEngine::DelayedCall(float delay, std::function<void()> call, GameObject* target) {
    // A call is a tween of zero length: the delay does the waiting and the completion is the call
    // itself.
    TweenHandle h = Allocate(TweenKind::Call, 0.0f, target);
    if (TweenSlot* s = Find(h.id())) {
        s->delay = delay > 0.0f ? delay : 0.0f;
        s->onComplete = std::move(call);
    }
    return h;
}

TweenSequence TweenEngine::Sequence() { return TweenSequence(this, Allocate(TweenKind::Sequence, 0.0f, nullptr)); }

void TweenEngine::Kill(std::uint64_t id, bool complete) {
    TweenSlot* slot = Find(id);
    if (!slot) return;
    // A plain kill leaves the value where it is and runs no completion.
    if (!complete) {
        Free(*slot);
        return;
    }
    if (slot->kind == TweenKind::Sequence) {
        // Finish the remaining steps in order, each completing once.
        const auto steps = slot->steps;
        // Works on a copy of the ids, as a completion run here may free the sequence. In that case
        // its remaining steps are freed too, and these calls find nothing.
        for (std::size_t i = slot->currentStep; i < steps.size(); ++i) Kill(steps[i], true);
        if ((slot = Find(id))) Complete(*slot);
        return;
    }
    if (!slot->started) Begin(*slot);
    ApplyEnd(*slot);
    // The setter called by ApplyEnd() may have killed this tween, so it completes only if the id
    // still resolves.
    if ((slot = Find(id))) Complete(*slot);
}

int TweenEngine::Kill(const GameObject& target) {
    int killed = 0;
    ForEachUsed([&](TweenSlot& slot) {
        // Sequence() gives its slot no target, so a sequence outlives the steps killed here and
        // moves on to its next one.
        if (slot.used && slot.targetKey == &target) {
            Free(slot);
            ++killed;
        }
    });
    return killed;
}

void TweenEngine::KillAll() {
    ForEachUsed([this](TweenSlot& slot) { Free(slot); });
}

bool TweenEngine::IsTweening(const GameObject& target) const {
    bool found = false;
    const_cast<TweenEngine*>(this)->ForEachUsed(
        [&](const TweenSlot& slot) { found = found || (slot.used && slot.targetKey == &target && slot.target); });
    return found;
}

std::size_t TweenEngine::ActiveCount() const {
    std::size_t n = 0;
    // Counts sequences and their waiting steps as well, since each holds a slot.
    for (const std::uint64_t bits : usedBits_) n += static_cast<std::size_t>(std::popcount(bits));
    return n;
}

void TweenEngine::Begin(TweenSlot& slot) {
    slot.started = true;
    GameObject* obj = slot.target.get();
    switch (slot.kind) {
    // If the object is gone, the start falls back to the goal, so there is no distance left to
    // cover.
    case TweenKind::Move: slot.from3 = obj ? obj->transform().position() : slot.to3; break;
    case TweenKind::MoveLocal: slot.from3 = obj ? obj->transform().localPosition() : slot.to3; break;
    case TweenKind::Scale: slot.from3 = obj ? obj->transform().localScale() : slot.to3; break;
    case TweenKind::Fade: slot.from = slot.getter ? slot.getter() : slot.to; break;
    default: break;
    }
}

// Step() gets here only while elapsed is short of the duration, so the ease function is never
// handed a zero duration.
void TweenEngine::Apply(TweenSlot& slot, float elapsed) {
    GameObject* obj = slot.target.get();
    const EaseFunction& ease = slot.ease ? slot.ease : EaseFunction(EaseLinear);
    switch (slot.kind) {
    case TweenKind::Move:
        if (obj) obj->transform().setPosition(EaseVec(ease, slot.from3, slot.to3, elapsed, slot.duration));
        break;
    case TweenKind::MoveLocal:
        if (obj) obj->transform().setLocalPosition(EaseVec(ease, slot.from3, slot.to3, elapsed, slot.duration));
        break;
    case TweenKind::Scale:
        if (obj) obj->transform().setLocalScale(EaseVec(ease, slot.from3, slot.to3, elapsed, slot.duration));
        break;
    case TweenKind::Fade:
    case TweenKind::Value:
        if (slot.setter) slot.setter(ease(slot.from, slot.to, elapsed, slot.duration));
        break;
    default: break;
    }
}

// Writes the goal itself instead of easing to it, so rounding in the ease function cannot leave
// the value slightly off.
void TweenEngine::ApplyEnd(TweenSlot& slot) {
    GameObject* obj = slot.target.get();
    switch (slot.kind) {
    case TweenKind::Move:
        if (obj) obj->transform().setPosition(slot.to3);
        break;
    case TweenKind::MoveLocal:
        if (obj) obj->transform().setLocalPosition(slot.to3);
        break;
    case TweenKind::Scale:
        if (obj) obj->transform().setLocalScale(slot.to3);
        break;
    case TweenKind::Fade:
    case TweenKind::Value:
        if (slot.setter) slot.setter(slot.to);
        break;
    default: break;
    }
}

void TweenEngine::Complete(TweenSlot& slot) {
    // Freed first: the callback may start tweens in this slot or kill this id.
    auto done = std::move(slot.onComplete);
    Free(slot);
    if (done) done();
}

// Returns the time left over when the tween ended in this step, or -1 while
// it runs on.
float TweenEngine::Step(TweenSlot& slot, float scaledDelta, float unscaledDelta) {
    // A tween with a dead target ends without its completion; returning 0 lets an owning sequence
    // go on to its next step.
    if (slot.hasTarget && !slot.target) {
        Free(slot);
        return 0.0f;
    }
    if (slot.kind == TweenKind::Sequence) return StepSequence(slot, scaledDelta, unscaledDelta);
    float dt = slot.ignoreTimeScale ? unscaledDelta : scaledDelta;
    const std::uint64_t id = MakeId(static_cast<std::size_t>(&slot - slots_.data()), slot.serial);
    if (!slot.started) {
        // The tolerance ends a wait that float rounding would otherwise stretch by one more frame.
        if (slot.delay > dt + kTimeTolerance) {
            slot.delay -= dt;
            return -1.0f;
        }
        // Time beyond the delay counts towards the tween: with a delay of 0.03 and frames of 0.02,
        // the second frame starts it with 0.01 already elapsed.
        dt = dt > slot.delay ? dt - slot.delay : 0.0f;
        slot.delay = 0.0f;
        Begin(slot);
        // Begin() may run a fade's getter, which can kill this tween or put another in its slot.
        if (Find(id) != &slot) return 0.0f;
    }
    slot.elapsed += dt;
    if (slot.elapsed + kTimeTolerance >= slot.duration) {
        // Taken before Complete() resets the slot. A 0.3 s tween that reaches 0.32 hands 0.02 to
        // the next step of its sequence, so no time is lost between steps.
        const float leftover = slot.elapsed > slot.duration ? slot.elapsed - slot.duration : 0.0f;
        ApplyEnd(slot);
        if (Find(id) == &slot) Complete(slot);
        return leftover;
    }
    Apply(slot, slot.elapsed);
    return -1.0f;
}

float TweenEngine::StepSequence(TweenSlot& slot, float scaledDelta, float unscaledDelta) {
    // The sequence picks the clock and passes the same dt twice to its steps, so a step's own
    // ignoreTimeScale has no effect.
    float dt = slot.ignoreTimeScale ? unscaledDelta : scaledDelta;
    const std::uint64_t id = MakeId(static_cast<std::size_t>(&slot - slots_.data()), slot.serial);
    if (!slot.started) {
        if (slot.delay > dt + kTimeTolerance) {
            slot.delay -= dt;
            return -1.0f;
        }
        dt = dt > slot.delay ? dt - slot.delay : 0.0f;
        slot.delay = 0.0f;
        slot.started = true;
    }
    // One frame can finish several steps: with 0.05 left, a callback passes on all of it, a 0.03
    // delay passes on 0.02, and the next step starts with that. The size is read again on each
    // round because a callback may append steps.
    while (slot.currentStep < slot.steps.size()) {
        TweenSlot* step = Find(slot.steps[slot.currentStep]);
        // The step was killed or has already ended; it is passed over and uses no time.
        if (!step) {
            ++slot.currentStep;
            continue;
        }
        const float left = Step(*step, dt, dt);
        if (Find(id) != &slot) return 0.0f; // a step's callback ended the sequence
        if (left < 0.0f) return -1.0f;
        dt = left;
        ++slot.currentStep;
    }
    // Reached once no steps remain, which for an empty sequence is its first step after the delay.
    // The unused time goes back to an enclosing sequence.
    Complete(slot);
    return dt;
}

void TweenEngine::Update() {
    const TimeState& t = engine_.time();
    Advance(t.deltaTime, t.unscaledDeltaTime);
}

void TweenEngine::Advance(float scaledDelta, float unscaledDelta) {
    inPass_ = true;
    ForEachUsed([&](TweenSlot& slot) {
        // Slots with a sequence are left to StepSequence(); stepping them here as well would run
        // them early or twice.
        if (slot.used && !slot.fresh && slot.sequence == 0) Step(slot, scaledDelta, unscaledDelta);
    });
    inPass_ = false;
    // From the next pass on, the slots taken during this one advance like the others.
    ForEachUsed([](TweenSlot& slot) { slot.fresh = false; });
}

// A handle holds a bare engine pointer and must not be used after the engine is gone; a stale id
// is harmless, as Find() rejects it.
bool TweenHandle::running() const { return engine_ && engine_->Find(id_) != nullptr; }

TweenHandle& TweenHandle::SetEase(EaseFunction ease) {
    if (TweenSlot* s = engine_ ? engine_->Find(id_) : nullptr) s->ease = ease ? std::move(ease) : EaseLinear;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Replaces the delay instead of adding to it, and does nothing once the tween has started.
    if (TweenSlot* s = engine_ ? engine_->Find(id_) : nullptr)
        if (!s->started) s->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::SetOnComplete(std::function<void()> onComplete) {
    // Replaces the earlier callback; on a handle from DelayedCall() that is the delayed call
    // itself.
    if (TweenSlot* s = engine_ ? engine_->Find(id_) : nullptr) s->onComplete = std::move(onComplete);
    return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
    if (TweenSlot* s = engine_ ? engine_->Find(id_) : nullptr) s->ignoreTimeScale = ignore;
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (engine_) engine_->Kill(id_, complete);
}

TweenSequence& TweenSequence::Append(TweenHandle tween) {
    if (!engine_) return *this;
    TweenSlot* seq = engine_->Find(handle_.id());
    TweenSlot* step = engine_->Find(tween.id());
    // A sequence that contained itself would step itself without end.
    if (!seq || !step || step == seq) return *this;
    // Marks the step as owned, which takes it out of the Advance() pass. Its own delay then runs
    // from the moment the sequence reaches it.
    step->sequence = handle_.id();
    seq->steps.push_back(tween.id());
    return *this;
}

TweenSequence& TweenSequence::AppendDelay(float seconds) {
    // The pause is a delayed call with an empty function, which Complete() skips; it takes up a
    // pool slot like any other step.
    if (engine_) Append(engine_->DelayedCall(seconds, nullptr));
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> call) {
    if (engine_) Append(engine_->DelayedCall(0.0f, std::move(call)));
    return *this;
}

} // namespace engine
