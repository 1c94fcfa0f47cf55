#pragma once
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class MeshFilter;
class ParticleSystem;
class Renderer;
} // namespace engine

// The flames on one burning piece: it follows the piece and gives up its
// object once the piece is gone.
class FirePart : public engine::Component {
public:
    engine::Ref<engine::GameObject> flamable;
    engine::Ref<engine::Renderer> theRenderer;
    std::vector<engine::ParticleSystem*> ps;
    bool onFire = false;
    // The piece's own colour before it burnt.
    glm::vec4 color{1.0f};

    void Init(engine::GameObject& piece);
    // Flames again on a piece that burns once more after being put out.
    void Play();
    void Stop();
    void Pause();
    void Resume();

protected:
    void Update() override;

private:
    void Follow();
};
