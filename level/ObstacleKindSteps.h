#pragma once

namespace engine {
class GameObject;
}
class GameManager;
class ObstacleScript;
struct LevelStats;
struct Obstacle;

// What the build does to an obstacle of one kind once its object stands:
// depth, size, mass, the holes it cuts, coin numbering.
struct ObstacleSetupContext {
    GameManager& game;
    engine::GameObject& object;
    Obstacle& obstacle;
    ObstacleScript* script;
    LevelStats* lvl;
};

class ObstacleKindSteps {
public:
    static void Apply(ObstacleSetupContext& context);
};
