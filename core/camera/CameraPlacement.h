#pragma once
#include <string_view>

#include <glm/vec3.hpp>

// Where the perspective camera stands so that a number of cells fills the
// width of a portrait screen, with height offsets per class of screen shape.
class CameraPlacement {
public:
    static constexpr float maxAspect = 0.5625f;
    static constexpr float tabletRatio = 0.7425f;
    static constexpr float tallRatio = 0.5565967f;

    struct Input {
        float fieldOfView = 60.0f; // vertical, degrees
        float cameraAspect = 0.5625f;
        float screenRatio = 0.5625f; // width / height
        float tilt = 0.0f;
        float zoomToFitCellsX = 8.0f;
        float fWidth = 40.0f;
        // Set while the doll house shows 2 or more ladders: 6.75 - swipe amount.
        float dollHouseLift = 0.0f;
        float cameraX = 0.0f;
    };
    struct Result {
        glm::vec3 position{0.0f};
        float aspect = 0.0f;
        std::string_view screenClass; // the log line of the class
    };

    static Result Place(const Input& in);
};
