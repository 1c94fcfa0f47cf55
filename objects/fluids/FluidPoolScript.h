#pragma once
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "objects/ObstacleScript.h"

namespace engine {
class BoxCollider2D;
class BuoyancyEffector2D;
class Renderer;
} // namespace engine
class FluidSurface;

// What a lava and a water pool share: a basin cut into the sand at the
// record's size, with walls that hold what falls in, a trigger over the
// fluid that marks the props in it as floating, a stream that pushes what
// floats, and the fluid drawn with a moving surface.
class FluidPoolScript : public ObstacleScript {
public:
    // The smallest pool side that still leaves room inside its walls.
    static constexpr float kMinSide = 2.0f;

    engine::Renderer* thisRenderer = nullptr;
    FluidSurface* surface = nullptr;
    engine::BoxCollider2D* thisCollider = nullptr;
    // The splash box.
    engine::BoxCollider2D* fluidCollider = nullptr;
    engine::GameObject* leftWall = nullptr;
    engine::GameObject* rightWall = nullptr;
    engine::GameObject* bottomWall = nullptr;
    engine::GameObject* frame = nullptr;
    float moveX = 0.1f;
    float moveY = 0.1f;
    float stream = 0.0f;

    // The record's sizes as the pool is built: never below kMinSide.
    glm::vec2 Size() const;
    // How many of a prop's colliders are in the fluid now.
    int ContactsOf(const ObstacleScript& prop) const;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D&) override {}

protected:
    explicit FluidPoolScript(float flowY) : moveY(flowY) {}

    void Start() override;
    void Update() override;

    // The pool's own parts once the common set-up is done. `m` is 1/length
    // for a visible pool, 0 for a hidden one; `inner` the size and offset
    // of thisCollider in the pool's unit box.
    struct Shape {
        float length, height, m, s;
        glm::vec2 innerSize, innerOffset;
    };
    virtual void SetupKind(const Shape& shape) = 0;
    // Texture repeats of the fluid's pattern over the pool.
    virtual glm::vec2 PatternScale(float length, float height) const = 0;
    virtual void NoteTrigger(const engine::Collider2D&, bool) {}
    // Where the fluid is drawn: in front of what floats in it (it shows
    // through clear water), or behind (opaque lava would hide it).
    virtual float FluidDepth() const = 0;
    // Stream and surface of one buoyancy effector.
    void SetupEffector(engine::BuoyancyEffector2D& effector, float surfaceLevel) const;
    static void SizeBox(engine::BoxCollider2D& box, glm::vec2 size, glm::vec2 offset);

private:
    void PlaceWalls(float length, float height);
    void ShapeLook(const Shape& shape, float surfaceLevel);

    std::vector<std::pair<engine::Ref<ObstacleScript>, int>> inFluid_;
    glm::vec2 patternStart_{0.0f};
};
