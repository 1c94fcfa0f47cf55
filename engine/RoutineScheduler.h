#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class Component;
class Engine;

// Runs the timed routines of every component. Each routine resumes in the
// frame-loop phase its wait belongs to: frames and conditions after Update,
// end-of-frame waits after rendering, physics-step and game-time (seconds)
// waits inside the physics step that reaches them. A wait never ends in the
// same pass that began it.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait; an empty handle when it ended there.
    RoutineHandle Start(Component& owner, Routine routine, std::string name = {});
    void Stop(RoutineHandle handle);
    void Stop(const Component& owner, RoutineHandle handle);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    void StopAll();
    void SetPaused(const Component& owner, bool paused);

    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;
    std::size_t CountFor(const Component& owner) const;

    void RunFrame();
    void RunEndOfFrame();
    void RunFixedStep();

private:
    struct Entry;
    enum class Phase { Frame, EndOfFrame, FixedStep };
    void RunPhase(Phase phase);
    bool IsDue(Entry& e, Phase phase);
    void Drive(Entry& e);
    void Arm(Entry& e, Routine::Wait& w);
    void MarkStopped(Entry& e);
    void Compact();

    Engine& engine_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int busy_ = 0;
    bool needsCompact_ = false;
};

} // namespace engine
