/*
 * Holds back the rock breaks of a playback and then carries them out as a timed batch. NoteEntry
 * tracks the run of break entries, Collect gathers the rocks, and TakeFinished or TakePending uses
 * up the state before Co_BreakObjects takes the list.
 */
#include "level/solution/DeferredRockBreaks.h"

#include <glm/vec3.hpp>

#include "core/solution/Hundredths.h"
#include "objects/BreakableRockScript.h"

void DeferredRockBreaks::NoteEntry(PlaybackAction action) {
    if (action == PlaybackAction::Break) {
        // A break that arrives in the FINISHED state leaves it so and joins the same batch.
        if (e_BrakeState == BreakState::NONE) e_BrakeState = BreakState::STARTED;
    } else if (e_BrakeState == BreakState::STARTED) {
        e_BrakeState = BreakState::FINISHED;
    }
}

void DeferredRockBreaks::Collect(BreakableObject breakable) {
    if (!breakableObjects) breakableObjects.emplace();
    breakableObjects->push_back(std::move(breakable));
}

bool DeferredRockBreaks::TakeFinished() {
    if (e_BrakeState != BreakState::FINISHED) return false;
    e_BrakeState = BreakState::NONE;
    return true;
}

bool DeferredRockBreaks::TakePending() {
    if (e_BrakeState == BreakState::NONE) return false;
    e_BrakeState = BreakState::NONE;
    return breakableObjects && !breakableObjects->empty();
}

void DeferredRockBreaks::Clear() {
    e_BrakeState = BreakState::NONE;
    breakableObjects.reset();
}

engine::Routine DeferredRockBreaks::Co_BreakObjects() {
    // The batch moves into the routine before its first wait, so neither a later Collect nor Clear
    // touches it.
    std::vector<BreakableObject> batch =
        breakableObjects ? std::move(*breakableObjects) : std::vector<BreakableObject>{};
    breakableObjects.reset();
    for (const BreakableObject& b : batch) {
        co_await engine::WaitForSeconds{interval};
        // Tested after the wait, as a rock may vanish meanwhile.
        if (!b.rock) continue;
        b.rock->BreakNow(glm::vec3(Hundredths::ToFloat(b.x), Hundredths::ToFloat(b.y), 2.0f),
                         glm::vec3(0.0f, 0.0f, Hundredths::ToFloat(b.angle)));
    }
}
