#pragma once
#include <optional>
#include <vector>

#include "core/solution/BreakableObject.h"
#include "core/solution/PlaybackAction.h"
#include "engine/Routine.h"

enum class BreakState { NONE = 0, STARTED = 1, FINISHED = 2 };

// Rock breaks of a playback run one after the other, 0.1 s apart, once the
// run of break entries is over: breaking them at once would throw the
// debris of one into the next.
class DeferredRockBreaks {
public:
    static constexpr float interval = 0.1f;

    BreakState e_BrakeState = BreakState::NONE;
    std::optional<std::vector<BreakableObject>> breakableObjects;

    // Called for every entry of a played frame, in order.
    void NoteEntry(PlaybackAction action);
    void Collect(BreakableObject breakable);
    // After a frame: true when a run of breaks ended and should be started.
    bool TakeFinished();
    // At the end of the frame list: true when breaks are still waiting, so
    // that breaks among the last entries are not lost.
    bool TakePending();
    void Clear();

    // Breaks the batch collected so far; later breaks wait for their own run.
    engine::Routine Co_BreakObjects();
};
