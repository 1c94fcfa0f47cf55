#pragma once
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine {
class Camera;
}

// Places the main camera so eight cells fill the screen's width, and lets
// it glide after a target once a scroll starts.
class CameraScript : public engine::Component {
public:
    static inline CameraScript* instance = nullptr;

    float fWidth = 40.0f;
    float aspect = 0.5625f;
    glm::vec3 targetPos{0.0f}, startPos{0.0f}, pos{0.0f}, newPos{0.0f};
    engine::Camera* cam = nullptr;
    float tilt = 0.0f;
    bool scrollOn = false;
    bool scrollStart = false;
    glm::vec3 cameraPosSrc{0.0f};

    // What the doll house tells the framing.
    bool dollHouseActive = false;
    int dollHouseLadders = 0;
    float dollHouseSwipe = 0.0f;

    // The framing of the current view: 8 cells, or 6.5 in the doll house.
    void RefreshCameraAspect(bool force = false);
    void UpdateCameraAspect(float zoomToFitCellsX);
    void StartScroll() { scrollStart = true; }

protected:
    void Awake() override;
    void Start() override { RefreshCameraAspect(false); }
    void FixedUpdate() override;
    void OnDestroy() override;
};
