#pragma once

// Power kind kept with an obstacle record; stored as its number.
enum class PowerType {
    Bomb = 0,
    Large = 1,
    Small = 2,
    Gravity = 3,
};

inline constexpr int kPowerTypeCount = 4;
