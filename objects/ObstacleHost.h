#pragma once
#include <memory>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Component;
class GameObject;
class Texture;
} // namespace engine
class BombScript;
class CoinScript;
class ObstacleScript;
class TerrainCutter;

// The cave's wall look, for props that blend into it.
struct SurfaceLook {
    std::shared_ptr<engine::Texture> texture, bump;
    glm::vec4 color{1.0f};
    glm::vec4 skyColor{0.0f, 0.0f, 0.0f, 1.0f};
};

// What props ask of the level runtime and report to it. GameManager
// implements it and registers itself as `current` while a level runs;
// without a host props still simulate and report nothing.
class ObstacleHost {
public:
    virtual ~ObstacleHost() = default;

    virtual bool isRecordingSolution() const { return false; }
    virtual bool isPlayingSolution() const { return false; }
    // A hint is showing its finger path: moving props hold still.
    virtual bool isShowingSolution() const { return false; }
    virtual bool physicsPaused() const { return false; }
    virtual int levelId() const { return 0; }
    // None while the level has no terrain.
    virtual TerrainCutter* cutter() { return nullptr; }
    virtual SurfaceLook surfaceLook() const { return {}; }
    // The level's own sand and rock, for debris and breakable blocks.
    virtual SurfaceLook sandLook() const { return {}; }
    virtual SurfaceLook rockLook() const { return {}; }
    // Puts an effect on the game view's screen where `world` shows; none
    // (and the effect left where it is) without a camera.
    struct GameViewSpot {
        // Pixels from the canvas pivot, the screen's centre.
        glm::vec2 anchoredPosition{0.0f};
        // The screen plane's units that one world unit at `world` covers.
        float worldScale = 1.0f;
    };
    virtual std::optional<GameViewSpot> ShowOnGameView(engine::GameObject& effect, glm::vec3 world) {
        return std::nullopt;
    }
    // Where props put what they add to the level, and the list that cleans it up.
    virtual engine::GameObject* obstaclesParent() const { return nullptr; }
    virtual void AddLevelObject(engine::GameObject& object) {}

    // False when the runtime takes the event over (a replay runs it on its frame).
    virtual bool TriggerBombExplosion(BombScript& bomb) { return true; }
    virtual bool TriggerBreakRock(ObstacleScript& rock, glm::vec2 position, float angle) { return true; }
    // A bumper fires: the runtime cuts the room it springs into and records it.
    virtual bool TriggerBumper(ObstacleScript& bumper) { return true; }
    // A prop's fire starts, goes out or has burnt down: recorded while a
    // solution is being recorded; the fire goes on either way.
    virtual void TriggerFireOn(engine::Component& flamable) {}
    virtual void TriggerFireOff(engine::Component& flamable) {}
    virtual void TriggerFireDone(engine::Component& flamable) {}
    // True when the coin counts (it is collected and disappears).
    virtual bool CollectGold(CoinScript& coin) { return false; }
    // A miner's body entered the exit.
    virtual void MinerReachedExit(engine::GameObject& body) {}
    virtual void GameIsLost(bool force) {}

    // The main-menu button a heavy button carries: its colour (white when
    // there is none) and where it is drawn.
    virtual glm::vec4 menuButtonColor(int index) const { return glm::vec4(1.0f); }
    virtual void PlaceMenuButton(const engine::GameObject& carrier, int index) {}

    static inline ObstacleHost* current = nullptr;
};
