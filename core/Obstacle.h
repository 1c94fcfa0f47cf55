#pragma once
#include <glm/vec2.hpp>

#include "core/ObstacleType.h"
#include "core/PowerType.h"

// One level object of a definition. `_ballRadius` and `_height` hold what the
// text stores; 0 means "the kind's default", read through ballRadius()/height().
struct Obstacle {
    ObstacleType type = ObstacleType::Wall;
    glm::vec2 pos{20.0f, 20.0f};
    PowerType power = PowerType::Bomb;
    float length = 6.0f;
    float mass = 5.0f;
    float time = 6.0f;
    float rotation = 0.0f;
    float radius = 3.0f;
    float offset = 0.0f;
    float _ballRadius = 0.0f;
    float _height = 0.0f;
    bool hidden = false;
    bool discrete = false;
    int coinValue = 0;
    int enumIndex = 0;

    float ballRadius() const;
    void setBallRadius(float value) { _ballRadius = value; }

    // Pools keep their default height once read, so the non-const read stores it.
    float height();
    float height() const;
    void setHeight(float value) { _height = value; }

    bool IsCoin() const { return IsCoinKind(type); }
};
