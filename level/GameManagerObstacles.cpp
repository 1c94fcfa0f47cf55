/*
 * Turns the level's obstacle records into scene objects, in list order, and keeps each at its
 * record's place under the obstacles' parent. Each prop is created from its template, bound to its
 * record, and then handed to the step for its kind, which shapes it and cuts its room. Coins met
 * on the way come back to NumberCoin, which appends them to goldList, so the build order decides
 * which statistics bit belongs to which coin.
 */
#include <map>

#include "core/EditState.h"
#include "core/Logger.h"
#include "engine/Engine.h"
#include "engine/PrefabRegistry.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "level/GameManager.h"
#include "level/ILevelBuildStore.h"
#include "level/ObstacleKindSteps.h"
#include "level/templates/ObstacleTemplateName.h"
#include "level/templates/PrefabManager.h"
#include "level/templates/PropsNotBuiltYet.h"
#include "objects/CoinScript.h"
#include "objects/FurnitureObstacleScript.h"
#include "objects/ObstacleScript.h"
#include "objects/debris/SplitterScript.h"

namespace {

// Coins past this share no bit of the statistics' bit field.
constexpr int kCoinBits = 32;

} // namespace

void GameManager::BuildObstacles() {
    std::optional<LevelStats> stats = store ? store->FindLevelStats(CurrentLevelId()) : std::nullopt;
    // Clears only the local copy, so in the editor every coin shows again while the stored
    // statistics stay as they are.
    if (stats && EditState::EditorEnabled()) stats->p1 = 0;
    auto& obstacles = levelData->obstacles;
    // Counted per kind, so the log gets one line for each kind rather than one for each prop.
    std::map<ObstacleType, int> leftOut;
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        if (PropsNotBuiltYet::Contains(obstacles[i].type)) {
            ++leftOut[obstacles[i].type];
            // An empty stand-in keeps every later prop at its record's place.
            engine::GameObject* standIn =
                scene().CreateObject(std::string(ToString(obstacles[i].type)), obstaclesParent);
            standIn->SetActive(false);
            levelObjects.Add(standIn);
            continue;
        }
        SetupObstacle(static_cast<int>(i), obstacles[i], 0.0f, stats ? &*stats : nullptr);
    }
    for (const auto& [type, count] : leftOut)
        Logger::Error("prop kind " + std::string(ToString(type)) + " cannot be built yet: " + std::to_string(count) +
                      " left out of level " + std::to_string(levelData->level_id));
}

engine::GameObject* GameManager::SetupObstacle(int i, Obstacle& obstacle, float dz, LevelStats* lvl) {
    const std::string name = ObstacleTemplateName::For(obstacle);
    const bool known = PrefabManager::instance ? PrefabManager::instance->getPrefab(name) != nullptr
                                               : scene().engine().prefabs().Has(name);
    if (name.empty() || !known) {
        Logger::Error("prefab not found:" + name);
        return nullptr;
    }
    // The z given here is only a start: kind steps that set a depth replace it, so dz lasts only
    // for kinds that leave the depth alone.
    engine::GameObject* object = scene().engine().prefabs().Instantiate(
        name, {obstacle.pos.x, obstacle.pos.y, dz + 4.0f}, {1, 0, 0, 0}, obstaclesParent);
    if (!object) return nullptr;
    object->name = name;
    object->transform().setEulerAngles({0.0f, 0.0f, obstacle.rotation});
    levelObjects.Add(object);

    auto* script = object->GetComponent<ObstacleScript>();
    if (!script) {
        // Without its behaviour the prop cannot be bound to its record.
        Logger::Error("obstacle not found:" + name);
        return object;
    }
    // Binding comes before the kind steps, because they work with the script and, for coins, with
    // the record it points to.
    script->Setup(&obstacle, i);
    if (script->splashCollider) splashList.emplace_back(script->splashCollider);
    if (auto* furniture = dynamic_cast<FurnitureObstacleScript*>(script)) furnitureObstacles.emplace_back(furniture);

    ObstacleSetupContext context{*this, *object, obstacle, script, lvl};
    ObstacleKindSteps::Apply(context);
    // Built after the level was paused (a restart while paused, the guided
    // first level): it missed the broadcast.
    if (physicsPaused) object->BroadcastMessage("Pause");
    return object;
}

void GameManager::SandDebris(glm::vec2 cutPosition, int amount, float radius) {
    engine::GameObject* debris =
        scene().engine().prefabs().Instantiate("Splitter", {cutPosition.x, cutPosition.y, 0.0f});
    if (!debris) return;
    // Added before the burst is looked up, so the object is tracked with the level even if the
    // prefab has no SplitterScript.
    levelObjects.Add(debris);
    if (auto* burst = debris->GetComponent<SplitterScript>()) burst->Init(amount, radius);
}

bool GameManager::NumberCoin(CoinScript& coin, const LevelStats* lvl) {
    // The index is the list size before the coin is added, so goldList[goldIndex] is this coin's
    // own entry.
    const int index = static_cast<int>(goldList.size());
    bool before = false;
    if (lvl && index < kCoinBits) {
        // With p1 = 5, binary 101, coins 0 and 2 were collected before and coin 1 was not. The
        // unsigned cast lets bit 31 be read like the others.
        before = ((static_cast<unsigned>(lvl->p1) >> index) & 1u) != 0;
    } else if (lvl && index >= kCoinBits) {
        Logger::Warning("coin " + std::to_string(index) + " has no bit in the level statistics");
    }
    goldList.push_back(before ? 1 : 0);
    coin.goldIndex = index;
    if (before) coin.HideAlreadyCollected();
    return before;
}
