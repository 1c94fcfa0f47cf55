/*
 * Fills the asset list from the built-in table if the scene left it empty, then registers one
 * builder per record with the engine. Lookups hand out pointers into that list, so it must not
 * grow or shrink while one of them is in use.
 */
#include "level/templates/PrefabManager.h"

#include "core/GameGlobals.h"
#include "core/LevelLayers.h"
#include "engine/Engine.h"
#include "engine/PrefabRegistry.h"
#include "engine/physics/Physics2D.h"
#include "level/templates/ObjectTemplateTable.h"
#include "level/templates/TemplateFactory.h"
#include "miners/MinerTemplates.h"

void PrefabManager::Awake() {
    instance = this;
    if (levelAssets.obstaclesPrefabsList.empty()) levelAssets.obstaclesPrefabsList = ObjectTemplateTable::All();
    // Builds look their layers up by name, so the names are in place before a template can be
    // instantiated.
    LevelLayers::Register(scene().physics().layers());
    scene().physics().setGravity({0.0f, -GameGlobals::gravity});
    RegisterTemplates();
}

void PrefabManager::OnDestroy() {
    // Another manager may have taken the slot since, and then it must keep it.
    if (instance == this) instance = nullptr;
}

void PrefabManager::RegisterTemplates() {
    // The cached pointers lead into the list, which may have changed since the last call.
    prefabs.clear();
    engine::PrefabRegistry& registry = scene().engine().prefabs();
    for (const ObjectTemplate& tmpl : levelAssets.obstaclesPrefabsList) {
        // By copy: the engine's registry may outlive this manager.
        registry.Register(tmpl.name, [tmpl](engine::GameObject& object) { TemplateFactory::Build(tmpl, object); });
    }
    // Miners, monsters and their path scouts are built by the miners' own code.
    MinerTemplates::Register(registry);
}

const ObjectTemplate* PrefabManager::getPrefab(std::string_view name) {
    if (auto it = prefabs.find(name); it != prefabs.end()) return it->second;
    const ObjectTemplate* found = LoadPrefab(name);
    if (found) prefabs.emplace(std::string(name), found);
    return found;
}

const ObjectTemplate* PrefabManager::LoadPrefab(std::string_view name) const {
    for (const ObjectTemplate& tmpl : levelAssets.obstaclesPrefabsList)
        if (tmpl.name == name) return &tmpl;
    return nullptr;
}
