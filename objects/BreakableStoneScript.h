#pragma once
#include <vector>

#include "engine/Object.h"
#include "objects/BreakableRockScript.h"

class CoinScript;

// A stone that breaks and frees the coins it holds.
class BreakableStoneScript : public BreakableRockScript {
public:
    // The coins inside, in the order the build numbers them.
    std::vector<engine::Ref<CoinScript>> coins;
};
