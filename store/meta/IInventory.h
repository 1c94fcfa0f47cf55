#pragma once

// The doll house's legacy furniture counts, one per furniture kind.
class IInventory {
public:
    static constexpr int kFurnitureKinds = 36;
    static constexpr int kLadder = 29;

    virtual ~IInventory() = default;
    virtual void LoadInventory() = 0;
    virtual int GetCount(int furnitureType) const = 0;
    virtual void Add(int furnitureType) = 0;
    virtual void Reset() = 0;
};
