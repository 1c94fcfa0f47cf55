#pragma once
#include <array>
#include <string_view>

// Kinds of level object. The numbers are stored in level texts and each name
// is also the name of the object template built for it, so the order is fixed.
enum class ObstacleType {
    Wall = 0,
    WoodBox,
    StoneBall,
    Board,
    Trapdoor,
    GameOver,
    CutHole,
    Bomb,
    Diamond,
    HeavyButton,
    Logo_qui,
    Logo_bo,
    SeeSaw,
    BreakableRock,
    Bumper,
    Cross,
    MetalBox,
    ArcWall,
    GoldStone,
    GoldCoin,
    Cog,
    DiamondStone,
    LavaBall,
    IceBox,
    Sledgehammer,
    WaterHole,
    Ladder,
    LavaBox,
    WaterBox,
    GoldNugget,
    DiamondNugget,
    Furniture,
    Pickaxe,
    Jackhammer,
};

inline constexpr int kObstacleTypeCount = 34;

inline constexpr std::array<std::string_view, kObstacleTypeCount> kObstacleTypeNames = {
    "Wall",         "WoodBox",    "StoneBall",     "Board",        "Trapdoor",  "GameOver",   "CutHole",
    "Bomb",         "Diamond",    "HeavyButton",   "Logo_qui",     "Logo_bo",   "SeeSaw",     "BreakableRock",
    "Bumper",       "Cross",      "MetalBox",      "ArcWall",      "GoldStone", "GoldCoin",   "Cog",
    "DiamondStone", "LavaBall",   "IceBox",        "Sledgehammer", "WaterHole", "Ladder",     "LavaBox",
    "WaterBox",     "GoldNugget", "DiamondNugget", "Furniture",    "Pickaxe",   "Jackhammer",
};

// The template name of a kind ("Wall", "GoldCoin", ...); empty for a value out of range.
constexpr std::string_view ToString(ObstacleType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < kObstacleTypeCount ? kObstacleTypeNames[static_cast<std::size_t>(index)]
                                                    : std::string_view{};
}

// Kinds that count as coins of a level (a stone counts once, whatever it holds).
constexpr bool IsCoinKind(ObstacleType type) {
    switch (type) {
    case ObstacleType::Diamond:
    case ObstacleType::GoldStone:
    case ObstacleType::GoldCoin:
    case ObstacleType::DiamondStone:
    case ObstacleType::GoldNugget:
    case ObstacleType::DiamondNugget: return true;
    default: return false;
    }
}
