#pragma once
#include <optional>

#include <glm/vec4.hpp>

#include "core/Obstacle.h"
#include "objects/EditorHandleType.h"

struct ObstacleHandle {
    EditorHandleType type = EditorHandleType::Pos;
    glm::vec4 size{0.0f};
};

// The editing handle each kind of prop gets in edit mode.
class ObstacleHandles {
public:
    // Nothing for the kinds whose handle is not initialised.
    static std::optional<ObstacleHandle> For(const Obstacle& obstacle);
    // The handle scale of a hole; only logged.
    static float CutHoleScale(const Obstacle& obstacle);
};
