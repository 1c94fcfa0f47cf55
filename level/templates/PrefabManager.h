#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "level/templates/ObjectTemplate.h"

// The game's templates, as the scene sets them.
struct LevelAssets {
    std::vector<ObjectTemplate> obstaclesPrefabsList;
};

// Finds object templates by name (each looked up in the asset list once,
// then served from the cache) and registers them with the engine so that
// instantiating a name builds the object.
class PrefabManager : public engine::Component {
public:
    static inline PrefabManager* instance = nullptr;

    LevelAssets levelAssets;
    std::map<std::string, const ObjectTemplate*, std::less<>> prefabs;

    // Null (and nothing cached) for a name the assets do not hold.
    const ObjectTemplate* getPrefab(std::string_view name);
    // Registers every template of the assets with the engine's registry.
    void RegisterTemplates();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const ObjectTemplate* LoadPrefab(std::string_view name) const;
};
