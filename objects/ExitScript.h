#pragma once
#include <vector>

#include "core/ExitItem.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Collider2D;
class Renderer;
} // namespace engine

// The exit of a level: cuts its room in the sand, frames the opening and
// hands every miner whose body walks in to the miner's exit sequence.
class ExitScript : public engine::Component {
public:
    ExitItem exitItem;
    engine::GameObject* platform = nullptr;
    engine::Renderer* leftWall = nullptr;
    engine::Renderer* rightWall = nullptr;
    engine::Renderer* topWall = nullptr;
    engine::Renderer* bottomWall = nullptr;
    engine::Renderer* exitWall = nullptr;
    std::vector<engine::Renderer*> floorRenderers;
    bool paused = false;
    engine::Ref<engine::GameObject> handleObj;
    // The layer the exit had before edit mode put it on "miner".
    int savedLayer = 0;
    bool editing = false;

    void Setup(const ExitItem& item);
    void EditModeBegan();
    void EditModeEnded();
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CutRoom();
    void SetupWall();
    void ShowPlatform();
};
