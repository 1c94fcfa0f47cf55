/*
 * Feeds a made-up finger along the cursor's drag list, one Tick per fixed update while a solution
 * plays. Tick fills fakeTouch from the point at solutionDragIndex, hands it over through Pass and
 * only then advances the index, which it shares with the rest of the playback through the cursor.
 */
#include "level/solution/AutoTouchSimulator.h"

#include <cmath>

#include "core/solution/ISolutionTouch.h"
#include "core/solution/SolutionCursor.h"
#include "core/terrain/TouchHandler.h"
#include "engine/Time.h"
#include "level/GameManager.h"

engine::Routine AutoTouchSimulator::Co_AutoSimulateTouch() {
    co_await engine::WaitForFixedUpdate{};
    while (game_.isPlayingSolution) {
        Tick(engine::Time::timeScale());
        co_await engine::WaitForFixedUpdate{};
    }
}

void AutoTouchSimulator::Tick(float timeScale) {
    const auto& drags = cursor_.dragList();
    const int count = static_cast<int>(drags.size());
    // With no point left, each tick sends Ended again at the last position until the cursor has
    // points to offer.
    if (count == 0 || cursor_.solutionDragIndex >= count) {
        fakeTouch.phase = engine::TouchPhase::Ended;
        Pass();
        return;
    }
    if (game_.isShowingSolution) {
        const int index = std::max(cursor_.solutionDragIndex, 0);
        const glm::vec2 at = drags[static_cast<std::size_t>(index)].ToVector2();
        const glm::vec2 next = index + 1 < count ? drags[static_cast<std::size_t>(index) + 1].ToVector2() : at;
        fakeTouch.phase = engine::TouchPhase::Moved;
        fakeTouch.position = at;
        fakeTouch.deltaPosition = at - next;
    }
    Pass();
    if (!game_.isShowingSolution) return;
    // The first points go one by one at any speed. From index 3 on, a time scale of 2 gives 3, 5,
    // 7, and 1.5 also rounds up to steps of 2.
    if (cursor_.solutionDragIndex < 3)
        ++cursor_.solutionDragIndex;
    else
        cursor_.solutionDragIndex += static_cast<int>(std::ceil(timeScale));
}

void AutoTouchSimulator::Pass() {
    // The handler maps screen points; without one the touch goes straight
    // to the solution's side of it.
    if (game_.touchHandler) {
        game_.touchHandler->HandleTouch(fakeTouch, engine::Time::time());
        return;
    }
    const bool ended = fakeTouch.phase == engine::TouchPhase::Ended || fakeTouch.phase == engine::TouchPhase::Canceled;
    if (ended)
        touches_.TouchEnded();
    else
        touches_.TouchMoved(fakeTouch.position);
}
