/*
 * Counts stay callbacks from foot colliders and reports the loss when the count is exactly
 * kStepsToLose, so a longer stay does not report it again until a foot has left and reset the
 * count.
 */
#include "objects/GameOverScript.h"

#include "core/Tags.h"
#include "engine/physics/Collider2D.h"
#include "objects/ObstacleHost.h"

void GameOverScript::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.tag() != Tags::Foot) return;
    if (++counter == kStepsToLose && ObstacleHost::current) ObstacleHost::current->GameIsLost(true);
}

void GameOverScript::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.tag() == Tags::Foot) counter = 0;
}
