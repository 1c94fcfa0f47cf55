/*
 * Swings an angle between two turning points frame by frame, reads the coin multiplier from the
 * band it lies in, and slides the cursor along its track to match. StartBooster sets the swing
 * going; StopBooster freezes it only when a rewarded video is ready, but reports the current
 * multiplier to the task tracker either way.
 */
#include "screens/AdBoosterMinigame.h"

#include <algorithm>
#include <string>

#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/TaskTracker.h"
#include "monetisation/Glimmerjay.h"

namespace {

constexpr float kTurnUpTo = 275.0f;
constexpr float kTurnDownTo = 85.0f;

TaskTypeEnum LandingTask(int multiplier) {
    switch (multiplier) {
    case 5: return TaskTypeEnum::LandMultiplierOn5;
    case 4: return TaskTypeEnum::LandMultiplierOn4;
    case 3: return TaskTypeEnum::LandMultiplierOn3;
    default: return TaskTypeEnum::LandMultiplierOn2;
    }
}

} // namespace

int AdBoosterMinigame::MultiplierAt(float angle, int previous) {
    if (angle < 120.0f) return 5;
    if (angle < 180.0f) return 4;
    if (angle < 240.0f) return 3;
    if (angle > 240.0f) return 2;
    return previous;
}

void AdBoosterMinigame::StartBooster() {
    stop = false;
    elapsedTime = 0.0f;
    startTimer = true;
}

void AdBoosterMinigame::StopBooster() {
    if (Glimmerjay::IsRewardedVideoAvailable()) {
        stop = true;
        startTimer = false;
        CheckAngle();
    }
    TaskTracker::Report(LandingTask(multipler), 1);
    TaskTracker::Report(TaskTypeEnum::UseCoinMultiplier, 1);
}

void AdBoosterMinigame::SkippedGame() { startTimer = false; }

void AdBoosterMinigame::Update() {
    const float dt = engine::Time::deltaTime();
    if (startTimer) elapsedTime += dt;
    if (stop) return;
    const float read = std::clamp(cursor_angle, minCursorRotation, maxCursorRotation);
    float angle = read;
    if (change_Rotation) {
        if (angle <= kTurnUpTo)
            angle += cursor_speed * dt;
        else
            change_Rotation = false;
    }
    // A turn at the top falls through to here and steps down in the same frame; a turn at the
    // bottom only flips the flag, so the cursor rests one frame.
    if (!change_Rotation && angle == read) {
        if (angle > kTurnDownTo)
            angle -= cursor_speed * dt;
        else
            change_Rotation = true;
    }
    cursor_angle = std::clamp(angle, minCursorRotation, maxCursorRotation);
    // Uses the angle from before this frame's step, so StopBooster calls CheckAngle to read the
    // band of the final angle.
    multipler = MultiplierAt(read, multipler);
    if (multiplerText) multiplerText->text = std::to_string(multipler * coins);
    Place();
}

void AdBoosterMinigame::Place() {
    if (!cursor || !track) return;
    // With limits 80 and 280, an angle of 180 gives share 0.5 and x = 0; 80 gives minus half the
    // track's width.
    const float share = (cursor_angle - minCursorRotation) / (maxCursorRotation - minCursorRotation);
    cursor->anchoredPosition.x = (share - 0.5f) * track->rect().size().x;
}
