#pragma once

// Where the tutorial's pointer stands against the element it points at.
enum class PointerDirectionEnum {
    NONE = -1,
    UP = 0,
    LEFT = 1,
    RIGHT = 2,
};
