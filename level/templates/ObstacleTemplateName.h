#pragma once
#include <string>

#include "core/Obstacle.h"

// The template a record is built from. It is the kind's name, except that a
// Wall whose enumIndex is `kTurbineWall` is a wall-mounted turbine: the kind
// list is fixed by the level texts and has no turbine of its own.
class ObstacleTemplateName {
public:
    static constexpr int kTurbineWall = 1;

    static std::string For(const Obstacle& obstacle);
    static bool IsTurbine(const Obstacle& obstacle);
};
