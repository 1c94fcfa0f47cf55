#pragma once
#include <cstdint>

// What a recorded entry stands for: a plain state change, or an event that a
// replay cannot reproduce from positions alone.
enum class PlaybackAction : std::int32_t {
    Default = 0,
    Explode = 1,
    Exit = 2,
    Bump = 3,
    Break = 4,
    Pickup = 5,
    FireOn = 6,
    FireOff = 7,
    FireDone = 8,
};
