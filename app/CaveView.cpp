/*
 * Fills a scene with a camera, a light, a textured background and the terrain of a soil grid, then
 * switches the UI to the game view. The background is a plain quad made by the local helpers,
 * while the terrain comes from a TerrainSession that gets its look before it is built. The
 * engine's screen size must be set beforehand, since the terrain is built for its aspect ratio.
 */
#include "app/CaveView.h"

#include <string>
#include <memory>

#include "core/GameGlobals.h"
#include "core/Logger.h"
#include "core/camera/CameraScript.h"
#include "core/terrain/Terrain.h"
#include "core/terrain/TerrainSession.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "screens/UIManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTextures.h"

namespace {

constexpr float kLevelWidth = 40.0f; // the eight playable columns
constexpr float kBackgroundZ = 20.0f;

// A quad from (x0, y0) to (x1, y1) at depth z whose texture is fixed in
// world space, repeating every `repeat` units.
std::shared_ptr<engine::Mesh> Quad(float x0, float y0, float x1, float y1, float z, float repeat) {
    auto mesh = std::make_shared<engine::Mesh>();
    const std::vector<glm::vec3> v = {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
    std::vector<glm::vec2> uv;
    // The world origin maps to 0.5, the middle of the texture. For the background, with repeat 60,
    // x = -80 gives (-80 + 30) / 60 = -0.83 and x = 120 gives 2.5, so the picture repeats 3.33
    // times across.
    for (const glm::vec3& p : v) uv.push_back((glm::vec2(p) + repeat * 0.5f) / repeat);
    mesh->SetVertices(v);
    mesh->SetUV(std::move(uv));
    // The normals point to -z, towards the camera, which Build places at z 0 with the background
    // at 20.
    mesh->SetNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

void AddQuad(engine::Scene& scene, const char* name, std::shared_ptr<engine::Mesh> mesh,
             std::shared_ptr<engine::Material> material, engine::GameObject* parent) {
    auto* renderer = scene.CreateObject(name, parent)->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->setSharedMaterial(std::move(material));
}

std::shared_ptr<engine::Material> Textured(const char* name, std::shared_ptr<engine::Texture> texture) {
    auto material = std::make_shared<engine::Material>(name);
    material->mainTexture = std::move(texture);
    return material;
}

} // namespace

void CaveView::Build(engine::Scene& scene, const std::vector<std::int32_t>& soil, int columns) {
    auto* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.08f, 0.06f, 0.05f, 1.0f};
    cameraObject->transform().setPosition({kLevelWidth * 0.5f, 0.0f, 0.0f});
    scene.CreateObject("CameraScript")->AddComponent<CameraScript>();

    auto* lightObject = scene.CreateObject("Directional Light");
    lightObject->transform().setEulerAngles({50.0f, -30.0f, 0.0f});
    lightObject->AddComponent<engine::Light>()->intensity = 0.7f;

    AddQuad(scene, "Background", Quad(-80.0f, -60.0f, 120.0f, 140.0f, kBackgroundZ, 60.0f),
            Textured("Background", engine::ProceduralTextures::Background()), nullptr);

    // The grid's width must match the fixed column count. With another width the camera, light and
    // background stay in the scene, but no terrain is made and the UI state does not change.
    if (columns != GameGlobals::soilColumns) {
        Logger::Error("CaveView: a soil grid of " + std::to_string(columns) + " columns cannot be built");
        return;
    }
    auto* session = scene.CreateObject("Soil")->AddComponent<TerrainSession>();
    // A reference into the session's terrain, so the settings below take effect there and must
    // come before session->Build.
    TerrainLook& look = session->terrain().look;
    look.sandTexture = engine::ProceduralTextures::Sand();
    look.rockTexture = engine::ProceduralTextures::Rock();
    look.rockBump = engine::ProceduralTextures::RockBump();
    look.rockBevelColor = {0.75f, 0.72f, 0.7f, 1.0f};
    const glm::vec2 screen = scene.engine().input().screenSize;
    // The fallback guards against dividing by zero when the height is not known; 0.5625 is 540 /
    // 960, the default window.
    session->Build(soil, 0, screen.y > 0.0f ? screen.x / screen.y : 0.5625f);
    UIManager::StateDidChange(GameState::gameView);
}
