#pragma once
#include <cmath>

#include <glm/vec2.hpp>

#include "core/GJMath.h"
#include "core/terrain/TerrainPath.h"

// The room cut into the sand for a box that stands on its base: clearance on
// its sides and above it, none below. Clearance under the base would leave
// the box sunk in a shallow pit whose rim it cannot be pushed over, and a
// miner walking into the pit stalls at its rim; rock is never cut, so this
// keeps a box on sand as level as one on rock.
struct StandingRoom {
    glm::vec2 centre{0.0f};
    glm::vec2 size{0.0f}; // along the box's own axes

    // `size` of the box itself, `angle` its rotation in degrees; its base is
    // whichever side faces most downwards. The room stops one outline unit
    // short of the base, so that rounding the cutter to whole units never
    // nicks the floor beneath it.
    static StandingRoom For(glm::vec2 pos, glm::vec2 size, float angle, float clearance) {
        constexpr float unit = TerrainPath::toWorld;
        const glm::vec2 right{GJMath::Cos(angle), GJMath::Sin(angle)};
        const glm::vec2 up{-right.y, right.x};
        const bool baseAcrossUp = std::fabs(up.y) >= std::fabs(right.y);
        // Away from the base, along the axis that crosses it.
        const glm::vec2 away = baseAcrossUp ? (up.y >= 0.0f ? up : -up) : (right.y >= 0.0f ? right : -right);
        const glm::vec2 grow = baseAcrossUp ? glm::vec2(2.0f * clearance, clearance - unit)
                                            : glm::vec2(clearance - unit, 2.0f * clearance);
        return {pos + away * ((clearance + unit) * 0.5f), size + grow};
    }
};
