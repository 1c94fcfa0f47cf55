#pragma once

class ICaveManager {
public:
    virtual ~ICaveManager() = default;
    // Binds the owned furniture of the player data to the cave floors.
    virtual void LoadFurnitureData() = 0;
};
