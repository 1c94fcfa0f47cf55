/*
 * Sorts each touch into editing, digging, holding still or lifting, and passes it on to the
 * cutter, grid editor, solution or runtime. Pixels become world points through the mapping before
 * a cut. touchTime restarts when a finger lands and when a cut removes sand, and HoldStill
 * measures from it; it and fromTouchPos are shared by all fingers.
 */
#include "core/terrain/TouchHandler.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/EditState.h"
#include "core/GameGlobals.h"
#include "core/camera/ScreenMapping.h"
#include "core/solution/ISolutionTouch.h"
#include "core/solution/TutorialHand.h"
#include "core/terrain/GridEditor.h"
#include "core/terrain/ITouchRuntime.h"
#include "core/terrain/TerrainCutter.h"

using engine::TouchPhase;

void TouchHandler::HandleTouch(const engine::Touch& touch, double now) {
    if (runtime_.TutorialDialogShowing()) return;
    const bool editing = gridEditor && gridEditor->editSandMode;
    if (runtime_.physicsPaused() && !editing && !(solution && solution->TakesTouchesWhilePaused())) return;

    const bool began = touch.phase == TouchPhase::Began;
    if (began) fromTouchPos = touch.position;
    // A finger that starts on a control digs only once it has moved away.
    if ((began || glm::distance(touch.position, fromTouchPos) < controlSlopPixels) &&
        runtime_.IsOverScreenControl(touch.fingerId)) {
        SetHandPressed(false);
        return;
    }
    const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // The end of a touch goes on even while editing, so that TouchEnded still hides the hand and
    // stops fast-forward.
    if (editing && !ended) {
        if (began || touch.phase == TouchPhase::Moved)
            gridEditor->HandleEditSand(touch, mapping_.ScreenToWorld(touch.position));
        return;
    }
    if (solution) solution->ResumeGuidedLevel();

    glm::vec2 screen = touch.position;
    if (solution && solution->IsRecording()) screen = LimitPosInsideDiggableArea(screen);
    glm::vec2 pos = mapping_.ScreenToWorld(screen);
    glm::vec2 prevPos = mapping_.ScreenToWorld(screen - touch.deltaPosition);
    if (began) {
        touchTime = now;
        runtime_.HideLevelPlate();
        // A finger that has just landed has no path yet; equal ends make the cut a round hole.
        prevPos = pos;
        if (solution) solution->TouchBegan();
    }
    // A solution that plays itself digs on resting touches too, so they do not reach HoldStill.
    const bool playsItself = solution && solution->PlaysItself();
    if (ended) {
        TouchEnded(now);
        if (solution) solution->TouchEnded();
    } else if (began || touch.phase == TouchPhase::Moved || playsItself) {
        if (solution && solution->TouchMoved(pos)) return;
        Dig(prevPos, pos, now);
    } else {
        HoldStill(prevPos, pos, now);
    }
}

void TouchHandler::TouchEnded(double now) {
    const double spent = now - runtime_.lastActiveTime();
    // Shorter stretches are not added, yet the mark moves on: 0.4 seconds since the last mark add
    // nothing, and counting restarts from now.
    if (spent >= 1.0) runtime_.AddTimeSpent(static_cast<float>(spent));
    runtime_.SetLastActiveTime(now);
    if (tutHand) tutHand->Hide();
    if (runtime_.fastForward()) runtime_.EndFastForward();
}

void TouchHandler::Dig(glm::vec2 prevPos, glm::vec2 pos, double now) {
    // Staff can have the hand follow the finger, e.g. for recording videos.
    const TutHand option = EditState::current.tutHand;
    if (tutHand && option != TutHand::off) {
        tutHand->MoveTo(glm::vec3(pos, 0.0f));
        tutHand->Play(TutorialHand::StateFor(option));
    }
    // A stroke that removes no sand leaves touchTime alone, so the hold clock runs on through it.
    if (!cutter_.CutRoundedLine(prevPos, pos, GameGlobals::cutRadius, true)) return;
    touchTime = now;
    runtime_.MinersPlanPaths();
    SetHandPressed(true);
    if (runtime_.fastForward()) runtime_.EndFastForward();
}

void TouchHandler::SetHandPressed(bool pressed) {
    if (tutHand) tutHand->SetPressed(pressed);
}

void TouchHandler::HoldStill(glm::vec2 prevPos, glm::vec2 pos, double now) {
    SetHandPressed(false);
    glm::vec2 d = pos - prevPos;
    // The distance is squared, so still means less than 0.00001 world units of movement.
    if (glm::dot(d, d) < 1e-10f && now - touchTime > holdForFastForward && !runtime_.fastForward())
        runtime_.BeginFastForward();
}

glm::vec2 TouchHandler::LimitPosInsideDiggableArea(glm::vec2 screen) const {
    glm::vec2 world = mapping_.ScreenToWorld(screen);
    // Clamped in world units, then mapped back to pixels for the caller: world (45, 5) becomes
    // (40, 9.5).
    world.x = std::clamp(world.x, 0.0f, 40.0f);
    world.y = std::clamp(world.y, 9.5f, 76.0f);
    return mapping_.WorldToScreen(world);
}
