#include "level/startup/CaveBackdrop.h"

#include <memory>
#include <vector>

#include "core/camera/CameraScript.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTextures.h"
#include "level/GameManager.h"

namespace {

constexpr float kLevelWidth = 40.0f; // the eight playable columns
constexpr float kBackgroundZ = 20.0f;
constexpr float kBackgroundRepeat = 60.0f;
// Raises the camera so the cave's rows 2 to 13 (y 10 to 70) show below the
// top bar on 9:16, 9:19.5 and 3:4 screens alike.
constexpr float kCameraTilt = 0.27f;

// A quad from (x0, y0) to (x1, y1) at depth z whose texture is fixed in
// world space, repeating every `repeat` units.
std::shared_ptr<engine::Mesh> Quad(float x0, float y0, float x1, float y1, float z, float repeat) {
    auto mesh = std::make_shared<engine::Mesh>();
    const std::vector<glm::vec3> v = {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
    std::vector<glm::vec2> uv;
    for (const glm::vec3& p : v) uv.push_back((glm::vec2(p) + repeat * 0.5f) / repeat);
    mesh->SetVertices(v);
    mesh->SetUV(std::move(uv));
    mesh->SetNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Texture> Named(std::shared_ptr<engine::Texture> texture, const char* name) {
    texture->name = name;
    return texture;
}

} // namespace

void CaveBackdrop::Build(engine::Scene& scene) {
    auto* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.08f, 0.06f, 0.05f, 1.0f};
    cameraObject->transform().setPosition({kLevelWidth * 0.5f, 0.0f, 0.0f});
    auto* framing = scene.CreateObject("CameraScript")->AddComponent<CameraScript>();
    framing->tilt = kCameraTilt;
    framing->RefreshCameraAspect();

    auto* lightObject = scene.CreateObject("Directional Light");
    lightObject->transform().setEulerAngles({50.0f, -30.0f, 0.0f});
    lightObject->AddComponent<engine::Light>()->intensity = 0.7f;
    // The light of the lower quality levels; the adaptive quality turns and tints it.
    scene.CreateObject("TopLight")->AddComponent<engine::Light>()->intensity = 0.7f;

    auto* background = scene.CreateObject("Background")->AddComponent<engine::MeshRenderer>();
    background->staticLayer = true;
    background->mesh = Quad(-80.0f, -60.0f, 120.0f, 140.0f, kBackgroundZ, kBackgroundRepeat);
    auto material = std::make_shared<engine::Material>("Background");
    material->mainTexture = engine::ProceduralTextures::Background();
    background->setSharedMaterial(std::move(material));
}

TextureConfig CaveBackdrop::Textures() {
    using engine::ProceduralTextures;
    // Drawn once: every level of the run shares them.
    static const TextureConfig config{
        {Named(ProceduralTextures::Sand(), "SandA"), Named(ProceduralTextures::SandLayers(), "SandB"),
         Named(ProceduralTextures::SandPebbles(), "SandC"), Named(ProceduralTextures::Rock(), "Rock"),
         Named(ProceduralTextures::RockBump(), "RockBump"), Named(ProceduralTextures::RockLayers(), "RockB"),
         Named(ProceduralTextures::RockLayers(256, true), "RockBBump"),
         Named(ProceduralTextures::RockCrystal(), "RockC"),
         Named(ProceduralTextures::RockCrystal(256, true), "RockCBump")}};
    return config;
}
