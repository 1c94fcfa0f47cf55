/*
 * Resumes coroutines from three frame-loop passes. Start wraps a routine in an entry and Drive
 * runs it at once to its first timed wait; after that each pass asks IsDue and drives the entries
 * whose wait has ended. An entry owns the outermost coroutine and remembers the innermost, so
 * nested routines look like one to the passes. Stopping only flags an entry: Compact frees flagged
 * ones when busy_ is zero, so a frame is not destroyed while it is being resumed.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace engine {

struct RoutineScheduler::Entry {
    std::uint64_t id = 0;
    // Only compared by address, never dereferenced; a pass asks owner for the component itself.
    const Component* key = nullptr;
    Ref<Component> owner;
    std::string name;
    // Owns the outermost frame. The leaf below is a non-owning handle to the innermost one, the
    // next to resume.
    Routine root;
    Routine::Handle leaf;
    bool running = false;
    bool stopped = false;
    bool paused = false;
    std::int64_t waitFrame = 0; // frame in which the current wait began
    std::int64_t waitStep = 0;  // physics step in which it began
    double pausedAt = 0.0;
    double pausedAtRealtime = 0.0;
    std::int64_t pausedFrame = 0;
    std::int64_t pausedStep = 0;
};

RoutineScheduler::RoutineScheduler(Engine& engine) : engine_(engine) {}
// Defined here because destroying the unique_ptrs needs the complete Entry type.
RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->key = &owner;
    entry->owner = Ref<Component>(&owner);
    entry->name = std::move(name);
    entry->leaf = routine.release();
    entry->root = Routine(entry->leaf);
    // A routine started on a paused owner still runs to its first wait. With a wait of 2 s begun
    // at fixed time 10 and the pause lifted at 15, SetPaused moves the end from 12 to 17.
    entry->paused = owner.timersPaused();
    if (entry->paused) {
        const TimeState& t = engine_.time();
        entry->pausedAt = t.fixedTime;
        entry->pausedAtRealtime = t.unscaledTime;
        entry->pausedFrame = t.frameCount;
        entry->pausedStep = t.fixedStepCount;
    }
    // The entry lives on the heap, so this reference survives entries_ growing when the routine
    // starts others.
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    const RoutineHandle handle{e.id};
    Drive(e);
    if (e.stopped) {
        Compact();
        return {};
    }
    return handle;
}

// Follows the chain of nested routines within one call. If A awaits B and B waits a second, A is
// resumed, then B, then B's wait is armed; when B later ends, A goes on in that same call.
void RoutineScheduler::Drive(Entry& e) {
    ++busy_;
    e.running = true;
    while (true) {
        Routine::Handle h = e.leaf;
        h.promise().wait = Routine::Wait{};
        h.resume();
        // The routine may have stopped itself while it ran. busy_ kept the entry in place, so it
        // can still be read here.
        if (e.stopped) break;
        if (h.done()) {
            Routine::Handle parent = h.promise().parent;
            // A failed child ends the whole chain: its callers are not resumed and do not see the
            // exception.
            if (h.promise().failed || !parent) {
                e.stopped = true;
                break;
            }
            // The parent frees the finished child when it leaves the co_await.
            e.leaf = parent;
            continue;
        }
        Routine::Wait& w = h.promise().wait;
        if (w.kind == Routine::WaitKind::Child) {
            e.leaf = w.child;
            continue;
        }
        Arm(e, w);
        break;
    }
    e.running = false;
    if (e.stopped) needsCompact_ = true;
    --busy_;
}

// Turns a requested delay into a clock value: 0.5 s asked for at fixed time 2.0 gives until = 2.5.
// Counts stay relative to waitFrame or waitStep and are raised to at least 1; negative delays
// become 0.
void RoutineScheduler::Arm(Entry& e, Routine::Wait& w) {
    const TimeState& t = engine_.time();
    e.waitFrame = t.frameCount;
    e.waitStep = t.fixedStepCount;
    switch (w.kind) {
    case Routine::WaitKind::Seconds: w.until = t.fixedTime + std::max(0.0, w.until); break;
    case Routine::WaitKind::SecondsRealtime: w.until = t.unscaledTime + std::max(0.0, w.until); break;
    case Routine::WaitKind::Frames:
    case Routine::WaitKind::FixedUpdate: w.count = std::max<std::int64_t>(1, w.count); break;
    default: break;
    }
    w.armed = true;
}

bool RoutineScheduler::IsDue(Entry& e, Phase phase) {
    const Routine::Wait& w = e.leaf.promise().wait;
    const TimeState& t = engine_.time();
    switch (w.kind) {
    case Routine::WaitKind::FixedUpdate: return phase == Phase::FixedStep && t.fixedStepCount >= e.waitStep + w.count;
    // Game-time waits end in the step that reaches them, whatever the frame rate.
    case Routine::WaitKind::Seconds:
        // Even a zero delay needs a later step than the one it began in. The tolerance accepts a
        // clock that falls a hair short of the target.
        return phase == Phase::FixedStep && t.fixedStepCount > e.waitStep && t.fixedTime + kClockTolerance >= w.until;
    case Routine::WaitKind::EndOfFrame: return phase == Phase::EndOfFrame;
    default: break;
    }
    // The remaining kinds need a newer frame than the one they began in, so a one-frame wait begun
    // in frame 10 ends in frame 11.
    if (phase != Phase::Frame || t.frameCount <= e.waitFrame) return false;
    switch (w.kind) {
    case Routine::WaitKind::SecondsRealtime: return t.unscaledTime + kClockTolerance >= w.until;
    case Routine::WaitKind::Frames: return t.frameCount >= e.waitFrame + w.count;
    // An empty condition counts as met; calling an empty std::function would throw.
    case Routine::WaitKind::Condition: return !w.condition || w.condition();
    default: return true;
    }
}

void RoutineScheduler::RunPhase(Phase phase) {
    ++busy_;
    // Routines started during the pass wait for the next one.
    const std::size_t count = entries_.size();
    // The ids and entries_ are in the same order, so j only moves forward and the whole pass is
    // one sweep.
    std::vector<std::uint64_t> ids;
    ids.reserve(count);
    for (std::size_t i = 0; i < count; ++i) ids.push_back(entries_[i]->id);
    for (std::size_t i = 0, j = 0; i < ids.size(); ++i) {
        // Entries only move on Compact, which waits for the pass to end.
        while (j < entries_.size() && entries_[j]->id != ids[i]) ++j;
        if (j >= entries_.size()) break;
        Entry& e = *entries_[j];
        // A coroutine that is already running must not be resumed again, which could happen if a
        // routine triggers a pass itself.
        if (e.stopped || e.running || e.paused) continue;
        Component* owner = e.owner.get();
        // An inactive or disabled owner ends its routines for good; enabling it again does not
        // bring them back.
        if (!owner || !owner->isActiveAndEnabled()) {
            MarkStopped(e);
            continue;
        }
        if (IsDue(e, phase)) Drive(e);
    }
    --busy_;
    Compact();
}

void RoutineScheduler::RunFrame() { RunPhase(Phase::Frame); }
void RoutineScheduler::RunEndOfFrame() { RunPhase(Phase::EndOfFrame); }
void RoutineScheduler::RunFixedStep() { RunPhase(Phase::FixedStep); }

void RoutineScheduler::MarkStopped(Entry& e) {
    e.stopped = true;
    needsCompact_ = true;
}

// Ids start at 1, so an empty handle matches nothing. Called from inside a routine, this only sets
// the flag, and the frame is freed later.
void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e->id == handle.id) MarkStopped(*e);
    Compact();
}

void RoutineScheduler::Stop(const Component& owner, RoutineHandle handle) {
    for (auto& e : entries_)
        if (e->id == handle.id && e->key == &owner) MarkStopped(*e);
    Compact();
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
    for (auto& e : entries_)
        if (e->key == &owner && e->name == name) MarkStopped(*e);
    Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& e : entries_)
        if (e->key == &owner) MarkStopped(*e);
    Compact();
}

void RoutineScheduler::StopAll() {
    for (auto& e : entries_) MarkStopped(*e);
    Compact();
}

void RoutineScheduler::SetPaused(const Component& owner, bool paused) {
    const TimeState& t = engine_.time();
    for (auto& entry : entries_) {
        Entry& e = *entry;
        // Skipping entries already in the wanted state keeps a repeated pause from overwriting the
        // recorded pause times.
        if (e.key != &owner || e.paused == paused || e.stopped) continue;
        e.paused = paused;
        if (paused) {
            e.pausedAt = t.fixedTime;
            e.pausedAtRealtime = t.unscaledTime;
            e.pausedFrame = t.frameCount;
            e.pausedStep = t.fixedStepCount;
            continue;
        }
        // The time spent paused does not count towards the wait.
        Routine::Wait& w = e.leaf.promise().wait;
        if (w.kind == Routine::WaitKind::Seconds) w.until += t.fixedTime - e.pausedAt;
        if (w.kind == Routine::WaitKind::SecondsRealtime) w.until += t.unscaledTime - e.pausedAtRealtime;
        // A 3-frame wait begun in frame 10, paused in 11 and continued in 20 gets waitFrame 19 and
        // ends in 22, with its two remaining frames intact.
        e.waitFrame += t.frameCount - e.pausedFrame;
        e.waitStep += t.fixedStepCount - e.pausedStep;
    }
}

// A stopped entry may still be in the list until Compact, so its flag decides; a paused one counts
// as running.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (auto& e : entries_)
        if (e->id == handle.id) return !e->stopped;
    return false;
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

std::size_t RoutineScheduler::CountFor(const Component& owner) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [&](const auto& e) { return !e->stopped && e->key == &owner; }));
}

void RoutineScheduler::Compact() {
    if (busy_ > 0 || !needsCompact_) return;
    // Cleared before freeing, so that a stop made by a destructor sets it again and is noticed at
    // the end.
    needsCompact_ = false;
    // Freeing a frame runs the destructors of its locals, which may stop
    // other routines: detach the doomed entries before freeing them.
    std::vector<std::unique_ptr<Entry>> doomed;
    // The stable partition keeps the survivors in start order, which is the order they resume in.
    auto keep = std::stable_partition(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; });
    for (auto it = keep; it != entries_.end(); ++it) doomed.push_back(std::move(*it));
    entries_.erase(keep, entries_.end());
    // Keeps a nested Compact from starting while the doomed frames are being destroyed.
    ++busy_;
    doomed.clear();
    --busy_;
    if (needsCompact_) Compact();
}

} // namespace engine
