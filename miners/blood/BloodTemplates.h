#pragma once
#include <memory>

namespace engine {
class Mesh;
class PrefabRegistry;
class Texture;
} // namespace engine

// The object templates of the blood: "BloodSplat" (a big splat with a drip),
// "BloodSplit" (a small one) and "BloodSplatter" (a burst of drops).
class BloodTemplates {
public:
    static void Register(engine::PrefabRegistry& prefabs);
    // A round splat with a ragged rim and a few drops about it.
    static std::shared_ptr<engine::Texture> SplatPicture();
    // A flat square seen from its up axis, from both sides.
    static std::shared_ptr<engine::Mesh> FlatMesh();
};
