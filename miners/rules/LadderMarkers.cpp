/*
 * Reads a ladder's two ends in world space and its permitted way from the object's children, box
 * and obstacle, looking them up afresh at each call and keeping nothing between calls.
 */
#include "miners/rules/LadderMarkers.h"

#include "core/Obstacle.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "objects/LadderScript.h"

glm::vec3 LadderMarkers::End(const engine::GameObject& ladder, const char* marker, float side) {
    if (const engine::GameObject* m = ladder.Find(marker)) return m->transform().position();
    const engine::Transform& t = ladder.transform();
    float half = 0.5f;
    // The box height is scaled to world size before it is halved: size 4 at scale 1.5 gives a half
    // of 3, so the ends lie 3 from the centre along the ladder's own up axis. Without a box, half
    // stays 0.5.
    if (const auto* box = ladder.GetComponent<engine::BoxCollider2D>()) half = 0.5f * box->size().y * t.lossyScale().y;
    return t.position() + t.up() * (half * side);
}

glm::vec3 LadderMarkers::Bottom(const engine::GameObject& ladder) { return End(ladder, "bottom", -1.0f); }
glm::vec3 LadderMarkers::Top(const engine::GameObject& ladder) { return End(ladder, "top", 1.0f); }

LadderMarkers::Direction LadderMarkers::WayOf(const engine::GameObject& ladder) {
    const auto* script = ladder.GetComponent<LadderScript>();
    // Without a script or an obstacle nothing restricts the ladder, so both ways are open.
    if (!script || !script->obstacle) return Direction::both;
    switch (script->obstacle->enumIndex) {
    case 1: return Direction::upOnly;
    case 2: return Direction::downOnly;
    default: return Direction::both;
    }
}

LadderScript* LadderMarkers::LadderOf(engine::GameObject& colliderObject) {
    return colliderObject.GetComponentInParent<LadderScript>();
}
