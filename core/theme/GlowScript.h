#pragma once
#include "engine/Component.h"

namespace engine {
class Renderer;
}

// A renderer that glows softly: every fifth frame a new target brightness.
class GlowScript : public engine::Component {
public:
    engine::Renderer* thisRenderer = nullptr;
    float glow = 1.0f;
    float newGlow = 1.0f;
    int counter = 0;

    // One frame of the glow; public so it can run without an engine loop.
    void Step();

protected:
    void Awake() override;
    void Update() override { Step(); }
};
