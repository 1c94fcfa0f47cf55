#pragma once

// Kinds of reward; stored as their numbers.
enum class RewardTypeEnum {
    None = -1,
    Coins = 0,
    Furniture = 1,
    Solutions = 2,
    HappinessPoints = 3,
    Stars = 4,
    Floors = 5,
};
