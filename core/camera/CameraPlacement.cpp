/*
 * Derives the camera's distance from the width to be shown, then sets its height by tilt, screen
 * class and zoom.
 */
#include "core/camera/CameraPlacement.h"

#include <algorithm>
#include <cmath>

CameraPlacement::Result CameraPlacement::Place(const Input& in) {
    Result out;
    out.aspect = std::min(in.cameraAspect, maxAspect);
    const float zoom = in.zoomToFitCellsX;
    // The factor 0.017453292 turns degrees into radians. At 60 degrees and zoom 8, t is tan 30,
    // about 0.577, and a width of 40 at aspect 0.5625 gives D of about 61.6. A smaller zoom widens
    // the angle, which brings the camera closer.
    const float t = std::tan(in.fieldOfView * 0.5f * 0.017453292f * 8.0f / zoom);
    const float D = (in.fWidth / out.aspect) / (2.0f * t);
    float y = D * (in.tilt + 1.0f) / 2.25f;
    float z = -D;
    const float r = in.screenRatio;
    if (r > tabletRatio) {
        out.screenClass = "iPad width";
        z = -10.0f - D;
        if (zoom == 8.0f) y += 7.0f;
    } else if (r > tallRatio) {
        out.screenClass = "iPhone 6";
        if (zoom == 8.0f) {
            z = -8.0f - D;
            y += 4.0f;
        }
    } else {
        out.screenClass = "iPhone X";
        y = D * (in.tilt + 1.0f) / 3.25f + 14.0f;
    }
    // At a ratio of 0.5625 this adds 3.09 - 8, so the camera drops by about 4.9.
    if (zoom < 8.0f) y += r * 5.5f - 8.0f;
    y += in.dollHouseLift;
    out.position = {in.cameraX, y, z};
    return out;
}
