/*
 * Maps template names to builder functions and creates objects from them. Instantiate makes an
 * object named after the template in the engine's scene, places it, then lets the builder fill it
 * in.
 */
#include "engine/PrefabRegistry.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/Log.h"

namespace engine {

void PrefabRegistry::Register(std::string name, Builder build) {
    if (!build) {
        platform::Log::Error("PrefabRegistry: template \"" + name + "\" has no builder");
        return;
    }
    // Registering a name again is allowed: the later builder wins, and objects already built are
    // unaffected.
    if (builders_.count(name)) platform::Log::Warning("PrefabRegistry: template \"" + name + "\" replaced");
    builders_[std::move(name)] = std::move(build);
}

bool PrefabRegistry::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::vector<std::string> PrefabRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, build] : builders_) out.push_back(name);
    return out;
}

GameObject* PrefabRegistry::Instantiate(std::string_view name, const glm::vec3& position, const glm::quat& rotation,
                                        GameObject* parent) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        platform::Log::Error("PrefabRegistry: no template named \"" + std::string(name) + "\"");
        return nullptr;
    }
    // A null parent is fine and passes through to CreateObject; only one already marked destroyed
    // is refused.
    if (parent && !parent->alive()) {
        platform::Log::Error("PrefabRegistry: cannot instantiate \"" + std::string(name) + "\" under destroyed " +
                             parent->ToString());
        return nullptr;
    }
    GameObject* object = engine_.scene().CreateObject(std::string(name), parent);
    // The pose is set after parenting and before the builder runs, so the builder can read it from
    // the transform.
    object->transform().setPosition(position);
    object->transform().setRotation(rotation);
    // The copy keeps the running builder intact even if it replaces its own template.
    const Builder build = it->second; // a builder may register templates
    build(*object);
    return object;
}

} // namespace engine
