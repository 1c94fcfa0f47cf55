#pragma once
#include "engine/Component.h"

class CoinScript;
class ToolScript;

// On a pickup's trigger object (tag "gold" or "tool"): how a miner's trigger
// finds the coin or tool it touched.
class PickupScript : public engine::Component {
public:
    CoinScript* coin = nullptr;
    ToolScript* tool = nullptr;
};
