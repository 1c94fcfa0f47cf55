/*
 * Names the combinations of position, rotation, size and radius handles from which ObstacleHandles
 * picks by obstacle type.
 */
#pragma once

// Which sub-handles an editing handle offers.
enum class EditorHandleType {
    Pos = 0,
    PosRot = 1,
    PosRotWidth = 2,
    PosRotWidthHeight = 3,
    PosRotWidthRadius = 4,
    PosRotWidthHeightRadius = 5,
    PosRotWidthOffset = 6,
    PosBallRadius = 7,
    PosRadius = 8,
    PosRotScale = 9,
    PosHeight = 10,
    PosWidthHeight = 11,
};
