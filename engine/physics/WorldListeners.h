#pragma once
#include <box2d/b2_world_callbacks.h>

namespace engine {

class CollisionLayers;

// Box2D's hooks into the world: the 32-layer contact filter (Box2D's own
// filter has 16 bits) and the notice that a joint went with its body.
class WorldListeners : public b2ContactFilter, public b2DestructionListener {
public:
    explicit WorldListeners(const CollisionLayers& layers) : layers_(layers) {}

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

private:
    const CollisionLayers& layers_;
};

} // namespace engine
