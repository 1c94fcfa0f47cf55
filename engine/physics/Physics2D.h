#pragma once

namespace engine {

class Scene;

// The 2D physics world of a scene (Box2D underneath). The engine calls Step
// once per physics step, after the components' FixedUpdate.
class Physics2D {
public:
    explicit Physics2D(Scene& scene);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // Advances the simulation by dt and delivers the contact callbacks it produced.
    void Step(float dt);

private:
    Scene& scene_;
};

} // namespace engine
