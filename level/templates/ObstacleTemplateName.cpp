/*
 * Picks a record's template name: a Wall with enumIndex 1 gives "Turbine", any other record its
 * type's own text.
 */
#include "level/templates/ObstacleTemplateName.h"

bool ObstacleTemplateName::IsTurbine(const Obstacle& obstacle) {
    return obstacle.type == ObstacleType::Wall && obstacle.enumIndex == kTurbineWall;
}

std::string ObstacleTemplateName::For(const Obstacle& obstacle) {
    if (IsTurbine(obstacle)) return "Turbine";
    return std::string(ToString(obstacle.type));
}
