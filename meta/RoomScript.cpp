/*
 * Collects a room's furniture switched off, then activates the non-null entries on sorting.
 */
#include "meta/RoomScript.h"

void RoomScript::AddFurniture(engine::GameObject* item) {
    if (!item) return;
    item->SetActive(false);
    furniture.emplace_back(item);
}

void RoomScript::SortRoom() {
    for (auto& item : furniture)
        if (item) item->SetActive(true);
}
