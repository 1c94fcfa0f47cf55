/*
 * Frames the main camera and moves it during a scroll. UpdateCameraAspect collects the camera's
 * values and the doll house state, takes the position from CameraPlacement and resets the scroll
 * points to it, which ends a glide under way. StartScroll only raises a flag; the next FixedUpdate
 * turns it into a running scroll, and movement begins on the step after that.
 */
#include "core/camera/CameraScript.h"

#include <algorithm>
#include <sstream>

#include <glm/geometric.hpp>

#include "core/Logger.h"
#include "core/camera/CameraPlacement.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"

void CameraScript::Awake() {
    cam = engine::Camera::FindMain(scene());
    // Later placements take only x from this position; y and z are worked out anew each time.
    if (cam) cameraPosSrc = cam->transform().position();
    RefreshCameraAspect(false);
    instance = this;
}

void CameraScript::OnDestroy() {
    // A script that woke later may own the pointer by now, and it must keep it.
    if (instance == this) instance = nullptr;
}

void CameraScript::RefreshCameraAspect(bool) { UpdateCameraAspect(dollHouseActive ? 6.5f : 8.0f); }

void CameraScript::UpdateCameraAspect(float zoomToFitCellsX) {
    std::ostringstream line;
    line << "UpdateCameraAspect zoomToFitCellsX " << zoomToFitCellsX;
    Logger::Log(line.str());
    if (!cam) {
        Logger::Error("CameraScript: no main camera to place");
        return;
    }
    CameraPlacement::Input in;
    in.fieldOfView = cam->fieldOfView;
    in.cameraAspect = cam->aspect();
    glm::vec2 pixels = cam->pixelSize();
    // A view without height would divide by zero, so the camera's aspect stands in for the ratio.
    in.screenRatio = pixels.y > 0.0f ? pixels.x / pixels.y : in.cameraAspect;
    in.tilt = tilt;
    in.zoomToFitCellsX = zoomToFitCellsX;
    in.fWidth = fWidth;
    in.dollHouseLift = (dollHouseActive && dollHouseLadders >= 2) ? 6.75f - dollHouseSwipe : 0.0f;
    in.cameraX = cameraPosSrc.x;
    CameraPlacement::Result placed = CameraPlacement::Place(in);
    Logger::Log(placed.screenClass);
    aspect = placed.aspect;
    cam->transform().setPosition(placed.position);
    startPos = pos = targetPos = placed.position;
    scrollOn = false;
}

void CameraScript::FixedUpdate() {
    auto glideTarget = [this] {
        // Each ladder lifts the goal by 3, but it never sinks below the framed height: a target at
        // 10 with 2 ladders gives 16, or startPos.y if that is higher.
        return glm::vec3(targetPos.x, std::max(startPos.y, targetPos.y + 3.0f * static_cast<float>(dollHouseLadders)),
                         targetPos.z);
    };
    if (scrollStart) {
        scrollOn = true;
        scrollStart = false;
        newPos = glideTarget();
        return;
    }
    if (!scrollOn || !cam) return;
    newPos = glideTarget();
    glm::vec3 d = newPos - pos;
    // Each step covers 5% of the remaining way, so the glide slows as it nears the goal. It rests
    // within about 0.32 units, the root of 0.1, and scrollOn stays set so that a target moved
    // later is followed.
    if (glm::dot(d, d) > 0.1f) {
        pos = pos + d * 0.05f;
        cam->transform().setPosition(pos);
    }
}
