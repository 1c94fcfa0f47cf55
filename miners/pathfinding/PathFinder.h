#pragma once
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Object.h"
#include "miners/IPathFinder.h"

namespace engine {
class GameObject;
}
class MinerScript;
class ScoutScript;

// A miner's path to the exit, found by a flood of scout probes. A search
// runs until a scout touches the exit or every scout has ended; a found path
// is kept, and refuses new searches, until the miner has walked it.
class PathFinder : public IPathFinder {
public:
    static constexpr int kMaxDepth = 10;
    static constexpr float kLoopGuard = 3.0f;
    static constexpr float kReachedDistance = 4.0f;
    static constexpr float kHoldTipDistance = 10.0f;

    explicit PathFinder(MinerScript& miner);
    ~PathFinder() override;
    PathFinder(const PathFinder&) = delete;
    PathFinder& operator=(const PathFinder&) = delete;

    // The miner's path finder, when it searches with scouts.
    static PathFinder* Of(MinerScript& miner);

    void ExecutePathFinder(glm::vec2 pos, bool forceNewSearch) override;
    bool CheckPathFinder() override;
    glm::vec2 GetFirstPointOnPath() const override;
    void MoveToNextPointOnYAxis() override;
    void RemoveAllScouts() override;

    void CreateScout(glm::vec2 pos, glm::vec2 dir, ScoutScript* parentScout, int depth,
                     engine::GameObject* sourceLadder, float totalDistance);
    void CreateScout(glm::vec2 pos, glm::vec2 dir, engine::GameObject* sourceLadder, float totalDistance) {
        CreateScout(pos, dir, nullptr, 0, sourceLadder, totalDistance);
    }
    void FoundExit(ScoutScript& scout, glm::vec2 exitPos, float foundDistance);
    void ScoutDone(ScoutScript& scout, float totalDistance);
    void MoveToNextPointOnXAxis();
    // Whether the scout belongs to the running search.
    bool Owns(const ScoutScript& scout) const;

    const std::vector<engine::Ref<ScoutScript>>& ScoutList() const { return scoutList; }
    const std::optional<std::vector<glm::vec2>>& FoundPath() const { return foundPath; }

    float longestDistance = 0.0f;
    int doneScouts = 0;

private:
    bool HasPath() const { return foundPath && !foundPath->empty(); }
    void DropShortcutOnLevel();
    void DropVerticalShortcut();
    void FaceThePath();
    void ShowHoldTip() const;
    static bool LevelHasHoldTip(int levelId);

    MinerScript& miner;
    std::vector<engine::Ref<ScoutScript>> scoutList;
    std::optional<std::vector<glm::vec2>> foundPath;
};
