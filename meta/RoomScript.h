#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"

// One room of the doll house: the furniture placed at one grid point.
class RoomScript {
public:
    std::vector<engine::Ref<engine::GameObject>> furniture;

    // Added furniture stays hidden until the room is sorted.
    void AddFurniture(engine::GameObject* item);
    // Shows the room's furniture; which item shows is the meta game's rule.
    void SortRoom();
};
