/*
 * Tracks objects through references that read as null once the object is gone, so an entry may
 * outlive its object. Such dead entries are passed over by Objects but still count in size() until
 * DestroyAll empties the list.
 */
#include "core/terrain/LevelObjectList.h"

#include <algorithm>

#include "engine/Scene.h"

void LevelObjectList::Add(engine::GameObject* object) {
    if (object) objects_.emplace_back(object);
}

bool LevelObjectList::Remove(const engine::GameObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& ref) { return ref.get() == object; });
    // A null argument would match a dead entry, whose reference also reads as null, so it is
    // refused.
    if (it == objects_.end() || !object) return false;
    objects_.erase(it);
    return true;
}

bool LevelObjectList::Contains(const engine::GameObject* object) const {
    return object &&
           std::any_of(objects_.begin(), objects_.end(), [&](const auto& ref) { return ref.get() == object; });
}

std::vector<engine::GameObject*> LevelObjectList::Objects() const {
    std::vector<engine::GameObject*> out;
    for (const auto& ref : objects_)
        if (engine::GameObject* o = ref.get()) out.push_back(o);
    return out;
}

void LevelObjectList::DestroyAll() {
    // Read each entry as it comes: an object listed under another listed
    // object (a stone's coins) is gone with its parent by then.
    const std::vector<engine::Ref<engine::GameObject>> listed = std::move(objects_);
    // A moved-from vector has no promised content, so it is emptied explicitly. This happens
    // before the objects go, so a Remove during their destruction would find nothing.
    objects_.clear();
    for (const auto& ref : listed)
        if (engine::GameObject* o = ref.get()) o->scene().DestroyImmediate(o);
}
