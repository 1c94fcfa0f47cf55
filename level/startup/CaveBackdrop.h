#pragma once

namespace engine {
class Scene;
}
struct TextureConfig;

// What the main scene sets up around the level: the camera with its
// framing script, the light and the cave wall behind the level, plus the
// procedural surface textures under the names the shipped themes use.
class CaveBackdrop {
public:
    static void Build(engine::Scene& scene);
    static TextureConfig Textures();
};
