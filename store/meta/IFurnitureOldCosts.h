#pragma once

// Prices of the retired furniture shop, paid back by the compensation.
class IFurnitureOldCosts {
public:
    virtual ~IFurnitureOldCosts() = default;
    virtual int GetPrice(int furnitureType, int count) const = 0;
};
