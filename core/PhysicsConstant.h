/*
 * Holds layer names as compile-time constants, each spelled exactly as in PhysicsLayer's table,
 * which also has names without a constant here, such as "hinge".
 */
#pragma once
#include <string_view>

// Names of the physics layers.
class PhysicsConstant {
public:
    static constexpr std::string_view DefaultLayer = "Default";
    // Look-up by name is case-sensitive: "soil" finds its layer, while "Soil" gives -1. Change a
    // name here and in the table together.
    static constexpr std::string_view SoilLayer = "soil";
    static constexpr std::string_view RockLayer = "rock";
    static constexpr std::string_view MonsterLayer = "monster";
    static constexpr std::string_view MinerLayer = "miner";
    static constexpr std::string_view ExitLayer = "exit";
    static constexpr std::string_view AirLayer = "air";
    static constexpr std::string_view ObstacleLayer = "obstacle";
    static constexpr std::string_view LadderLayer = "ladder";
    static constexpr std::string_view DragLayer = "drag";
    static constexpr std::string_view HiddenLayer = "hidden";
    static constexpr std::string_view ClimberLayer = "climber";
    static constexpr std::string_view SplitterLayer = "splitter";
};
