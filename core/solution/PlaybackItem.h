#pragma once
#include <cstdint>

// Which list of the level a recorded entry points into.
enum class PlaybackItem : std::int32_t {
    miner = 0,
    obstacle = 1,
};
