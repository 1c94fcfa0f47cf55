#pragma once
#include <cstdint>

#include "engine/Object.h"

class BreakableRockScript;

// A recorded rock break waiting for its turn: the rock and the entry's
// break point and force angle, in hundredths.
class BreakableObject {
public:
    engine::Ref<BreakableRockScript> rock;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t angle = 0;
};
