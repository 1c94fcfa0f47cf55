#pragma once
#include <glm/vec2.hpp>

class ObstacleScript;

// Breaks a breakable rock that a tool has worn through. The rock breaks
// itself when it answers "BreakRock" (with the direction of the last hit);
// a rock that does not is simply removed, so the way is open either way.
class RockBreaker {
public:
    static void Break(ObstacleScript& rock, glm::vec2 direction);
};
