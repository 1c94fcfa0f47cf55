/*
 * Builds the exit from its record and reports miners who reach it to the host. Setup stores the
 * record first, because the platform and the room cut read it; the walls are laid out from the
 * transform's local position instead. Edit mode borrows the object's layer and creates a handle
 * object, and EditModeEnded gives both back. Without a current host no room is cut and no miner is
 * reported.
 */
#include "objects/ExitScript.h"

#include "core/EditState.h"
#include "core/LevelLayers.h"
#include "core/PhysicsConstant.h"
#include "core/Tags.h"
#include "core/terrain/TerrainCutter.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "objects/ExitFrame.h"
#include "objects/ObstacleHost.h"

void ExitScript::Awake() {
    Answer("Pause", [this] { paused = true; });
    Answer("Resume", [this] { paused = false; });
    Answer("EditModeBegan", [this] { EditModeBegan(); });
    Answer("EditModeEnded", [this] { EditModeEnded(); });
    // Answered with an empty handler, so a blast does nothing to the exit here.
    Answer("BombDidExplode", [] {});
}

void ExitScript::Setup(const ExitItem& item) {
    exitItem = item;
    if (EditState::Editing()) EditModeBegan();
    ShowPlatform();
    CutRoom();
    SetupWall();
}

void ExitScript::ShowPlatform() {
    if (platform) platform->SetActive(!exitItem.hidden);
    // A hidden exit shows no lit doorway either.
    if (engine::GameObject* doorway = gameObject().Find("Doorway")) doorway->SetActive(!exitItem.hidden);
}

void ExitScript::CutRoom() {
    TerrainCutter* cutter = ObstacleHost::current ? ObstacleHost::current->cutter() : nullptr;
    if (!cutter) return;
    const glm::vec2 p = exitItem.pos;
    // The floor slot lies from 1 below the exit up to its base. A hidden exit keeps its sand
    // there.
    if (!exitItem.hidden) cutter->CutBoxHoleAt({p.x, p.y - 0.5f}, {8.0f, 1.0f}, 0.0f, false);
    // Circle and box overlap to form an arch: the box reaches 4 above the base, and the circle of
    // radius 4 centred at that height rounds it off at 8, the height of ExitFrame's opening.
    cutter->CutRoundHoleAt({p.x, p.y + 4.0f}, 4.0f, false);
    cutter->CutBoxHoleAt({p.x, p.y + 2.0f}, {8.0f, 4.0f}, 0.0f, false);
}

void ExitScript::SetupWall() {
    const glm::vec3 local = transform().localPosition();
    const auto pieces = ExitFrame::For({local.x, local.y});
    // The order must follow ExitFrame::Wall, since walls and pieces are matched by index.
    engine::Renderer* walls[] = {leftWall, rightWall, topWall, bottomWall, exitWall};
    const SurfaceLook look = ObstacleHost::current ? ObstacleHost::current->surfaceLook() : SurfaceLook{};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        engine::Renderer* wall = walls[i];
        if (!wall) continue;
        const ExitFrame::Piece& piece = pieces[i];
        engine::Transform& t = wall->transform();
        // Pieces are in playfield coordinates, walls are relative to the exit. For an exit at (20,
        // 10) the left piece is centred at (8, 45), so its wall goes to (-12, 35).
        const glm::vec2 c = piece.centre();
        t.setLocalPosition({c.x - local.x, c.y - local.y, t.localPosition().z});
        t.setLocalScale({piece.size().x, piece.size().y, 1.0f});
        engine::Material& m = wall->material();
        m.mainTextureScale = piece.textureScale();
        m.mainTextureOffset = piece.textureOffset();
        m.renderQueue = 1900;
        if (ObstacleHost::current) {
            m.mainTexture = look.texture;
            m.bumpMap = look.bump;
            m.color = look.color;
        }
    }
    const std::size_t n = floorRenderers.size();
    const glm::vec4 sky = look.skyColor;
    for (std::size_t i = 0; i < n; ++i) {
        if (!floorRenderers[i]) continue;
        // The fraction stays below 1: four renderers get 0, 0.25, 0.5 and 0.75, so the last is
        // dark but not black.
        const float t = static_cast<float>(i) / static_cast<float>(n);
        engine::Material& m = floorRenderers[i]->material();
        // Light to dark, glowing towards the sky colour; the materials have no
        // emission channel, so the glow is added to the colour.
        const glm::vec4 shade = glm::mix(glm::vec4(1.0f), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), t);
        const glm::vec4 glow = glm::mix(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), sky, t);
        m.SetColor("_Color", glm::min(shade + glm::vec4(glm::vec3(glow), 0.0f), glm::vec4(1.0f)));
    }
}

void ExitScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.tag() != Tags::Body) return;
    engine::Rigidbody2D* body = other.attachedRigidbody();
    // A body collider may sit on a child, so the object that holds the rigidbody is reported when
    // there is one.
    engine::GameObject& owner = body ? body->gameObject() : other.gameObject();
    if (ObstacleHost::current) ObstacleHost::current->MinerReachedExit(owner);
}

void ExitScript::EditModeBegan() {
    if (!handleObj) handleObj = scene().CreateObject("EditorHandle");
    // Saved on the first call only; a repeated call would store the miner layer and the exit could
    // not get its own back.
    if (!editing) savedLayer = gameObject().layer;
    editing = true;
    gameObject().layer = LevelLayers::Get(PhysicsConstant::MinerLayer);
    ShowPlatform();
}

void ExitScript::EditModeEnded() {
    if (handleObj) scene().Destroy(handleObj.get());
    handleObj.reset();
    if (editing) gameObject().layer = savedLayer;
    editing = false;
    ShowPlatform();
}

void ExitScript::OnDestroy() {
    // The handle is an object of its own in the scene, so it has to be removed along with the
    // exit.
    if (handleObj) EditModeEnded();
}
