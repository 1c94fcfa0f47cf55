#pragma once
#include "store/meta/IInventory.h"

// The doll-house screen, as far as the user-data sync uses it.
class IDollHouseView {
public:
    virtual ~IDollHouseView() = default;
    virtual IInventory& inventory() = 0;
    // Drops the last placed furniture of that kind from the stored layout.
    virtual void Remove(int furnitureType) = 0;
    virtual void Setup() = 0;
    virtual void UpdateCaveUnlockButtonPosition() = 0;
};
