#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"

// Every object made for the current level, so the level clean-up can destroy
// them all. The level runtime owns one; the terrain adds and removes cells.
class LevelObjectList {
public:
    void Add(engine::GameObject* object);
    // False when the object was not listed.
    bool Remove(const engine::GameObject* object);
    bool Contains(const engine::GameObject* object) const;
    // Live objects, in the order they were added.
    std::vector<engine::GameObject*> Objects() const;
    std::size_t size() const { return objects_.size(); }
    // Destroys every listed object at once and empties the list.
    void DestroyAll();

private:
    std::vector<engine::Ref<engine::GameObject>> objects_;
};
