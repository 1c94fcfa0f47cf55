#pragma once
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "objects/ObstacleScript.h"

namespace engine {
class Renderer;
class Texture;
} // namespace engine
class SplitterScript;

// A rock that a blast or a miner's tool breaks.
class BreakableRockScript : public ObstacleScript {
public:
    // One soil cell wide and high.
    static constexpr glm::vec3 blockScale{5.0f, 5.0f, 8.0f};

    // The block's model.
    engine::Renderer* thisRenderer = nullptr;

    // A miner's pickaxe or jackhammer hit it from `pos` with `force`.
    void BreakRock(glm::vec2 pos, glm::vec2 force);
    // Breaks inside the blast's hole, from the bomb; unmoved further away.
    void BombDidExplode(BombScript& bomb) override;
    // Bursts into debris pushed along `euler` (x and y) and leaves play.
    virtual void BreakNow(glm::vec3 position, glm::vec3 euler);

protected:
    void Awake() override;
    void Start() override;
    // Takes the cave's rock, a shade darker, onto the model.
    void TakeRockLook();
    // Lays `cracks` over the face on the "Cracks" part, `size` across.
    void DrawCracks(std::shared_ptr<engine::Texture> cracks, glm::vec2 size);
    // The debris of a break from `from`, when the block is still whole; the block goes.
    SplitterScript* Burst(glm::vec3 from, glm::vec2 force, glm::vec3 rockScale, float size);
};
