/*
 * Leaves the projection to the held camera and turns its answers into flat points. Failures are
 * logged and give (0, 0), which the result alone doesn't tell from a real hit there.
 */
#include "core/camera/ScreenMapping.h"

#include "core/Logger.h"
#include "engine/render/Camera.h"

glm::vec2 ScreenMapping::ScreenToWorld(glm::vec2 screen) const {
    if (!camera_) {
        Logger::Error("ScreenMapping: no camera to map a screen point");
        return {0.0f, 0.0f};
    }
    auto hit = camera_->ScreenToWorldPoint(screen, 0.0f);
    if (!hit) {
        Logger::Error("ScreenMapping: the screen point's ray misses the play plane");
        return {0.0f, 0.0f};
    }
    return {hit->x, hit->y};
}

glm::vec2 ScreenMapping::WorldToScreen(glm::vec2 world) const {
    if (!camera_) {
        Logger::Error("ScreenMapping: no camera to map a world point");
        return {0.0f, 0.0f};
    }
    // The point is put at z = 0, the plane ScreenToWorld hits, so the two conversions undo each
    // other.
    glm::vec3 s = camera_->WorldToScreenPoint({world.x, world.y, 0.0f});
    return {s.x, s.y};
}
