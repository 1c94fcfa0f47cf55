/*
 * Picks the editing handle for an obstacle from its type and record, and works out how far a cut
 * hole must shrink to fit a limit of 5. The first three numbers beside a handle type carry width,
 * height and radius where that type uses them. An obstacle that offers no handle gives an empty
 * optional, which callers have to test for.
 */
#include "objects/ObstacleHandles.h"

#include <algorithm>

using T = EditorHandleType;

std::optional<ObstacleHandle> ObstacleHandles::For(const Obstacle& o) {
    const float length = o.length, height = o.height(), ball = o.ballRadius();
    switch (o.type) {
    case ObstacleType::Wall:
    case ObstacleType::Board: return ObstacleHandle{T::PosRotWidth, {length, 1.4f, 0, 0}};
    case ObstacleType::WoodBox:
    case ObstacleType::IceBox:
        // Equal sides need only one size handle: 4 by 4 gets the width handle, 4 by 3 gets width
        // and height.
        return ObstacleHandle{length != height ? T::PosRotWidthHeight : T::PosRotWidth, {length, height, 0, 0}};
    case ObstacleType::StoneBall:
    // The handle's radius is a little larger than the ball: a ball of radius 1 gets 1.3.
    case ObstacleType::GoldNugget: return ObstacleHandle{T::PosBallRadius, {0, 0, ball + 0.3f, 0}};
    case ObstacleType::Trapdoor:
    case ObstacleType::SeeSaw:
    case ObstacleType::Sledgehammer: return ObstacleHandle{T::PosRotWidth, {length, 1.6f, 0, 0}};
    case ObstacleType::GameOver:
    case ObstacleType::LavaBox:
    case ObstacleType::WaterBox: return ObstacleHandle{T::PosWidthHeight, {length, height, 0, 0}};
    case ObstacleType::CutHole:
    case ObstacleType::WaterHole: {
        // A hole with neither length nor height is set by its radius alone. Length 6 with height 2
        // offers width, height and radius, while length 6 with height 0 offers only the width.
        const T type = (length == 0 && height == 0) ? T::PosRadius
                       : height > 0.01f             ? T::PosRotWidthHeightRadius
                                                    : T::PosRotWidth;
        return ObstacleHandle{type, {length, height, o.radius, 0}};
    }
    case ObstacleType::Bomb:
    case ObstacleType::LavaBall: return ObstacleHandle{T::PosBallRadius, {0, 0, ball + 0.6f, 0}};
    case ObstacleType::Diamond:
    case ObstacleType::GoldCoin:
    case ObstacleType::DiamondNugget:
    case ObstacleType::Furniture:
    case ObstacleType::Pickaxe:
    case ObstacleType::Jackhammer: return ObstacleHandle{T::Pos, {0, 0, 0.8f, 0}};
    case ObstacleType::BreakableRock: return ObstacleHandle{T::Pos, {0, 0, 0, 0}};
    case ObstacleType::Bumper: return ObstacleHandle{T::PosRot, {6, 2, 0, 0.5f}};
    case ObstacleType::Cross:
    // The length spans both arms, so half of it plus a margin is the radius: length 6 gives 3.2.
    case ObstacleType::Cog: return ObstacleHandle{T::PosRotWidth, {0, 0, length * 0.5f + 0.2f, 0}};
    case ObstacleType::MetalBox: return ObstacleHandle{T::PosRotWidth, {length, length, 0, 0}};
    case ObstacleType::ArcWall: return ObstacleHandle{T::PosRotWidthRadius, {0, 0, o.radius, 0}};
    case ObstacleType::GoldStone:
    case ObstacleType::DiamondStone: return ObstacleHandle{T::PosRot, {0, 0, 0.8f, 0}};
    case ObstacleType::Ladder: return ObstacleHandle{T::PosHeight, {0, height, 0, 0}};
    case ObstacleType::HeavyButton:
    case ObstacleType::Logo_qui:
    case ObstacleType::Logo_bo: return std::nullopt;
    }
    // Reached only by a value that matches none of the cases, such as one cast from an unknown
    // number.
    return std::nullopt;
}

// The tightest of the three limits wins: height 10 asks for 0.5 and length 20 for 0.25, so the
// result is 0.25. A hole within the limit keeps scale 1 and is not enlarged, and sizes of zero are
// never divided by.
float ObstacleHandles::CutHoleScale(const Obstacle& o) {
    const float height = o.height();
    float scale = 1.0f;
    if (height > 5.0f) scale = std::min(scale, 5.0f / height);
    if (o.length > 5.0f) scale = std::min(scale, 5.0f / o.length);
    if (o.radius > 5.0f) scale = std::min(scale, 5.0f / o.radius);
    return scale;
}
