#pragma once
#include <glm/vec2.hpp>

// A miner's path to the exit. The scout search plugs in here; until then
// NullPathFinder knows no path.
class IPathFinder {
public:
    virtual ~IPathFinder() = default;
    virtual void ExecutePathFinder(glm::vec2 pos, bool forceNewSearch) = 0;
    // Advances along the path; true while points remain.
    virtual bool CheckPathFinder() = 0;
    virtual glm::vec2 GetFirstPointOnPath() const = 0;
    virtual void MoveToNextPointOnYAxis() = 0;
    virtual void RemoveAllScouts() = 0;
};

class NullPathFinder : public IPathFinder {
public:
    void ExecutePathFinder(glm::vec2, bool) override {}
    bool CheckPathFinder() override { return false; }
    glm::vec2 GetFirstPointOnPath() const override { return {0.0f, 0.0f}; }
    void MoveToNextPointOnYAxis() override {}
    void RemoveAllScouts() override {}
};
