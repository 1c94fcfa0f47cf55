/*
 * Builds a pool from its obstacle record and then tracks which props are in it. Start scales the
 * object to the pool's size, so colliders, walls and levels below it are fractions of a unit box,
 * while the drawn surface is converted back to world units. It cuts the terrain, places walls,
 * shapes the look and last calls SetupKind, where the concrete pool finishes its parts. Afterwards
 * Update scrolls the pattern, and the trigger callbacks keep a count of touching colliders per
 * prop that decides isFloating.
 */
#include "objects/fluids/FluidPoolScript.h"

#include <algorithm>
#include <cmath>

#include "core/GJRandom.h"
#include "core/GameGlobals.h"
#include "core/Logger.h"
#include "core/terrain/TerrainCutter.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "objects/ObstacleHost.h"
#include "objects/fluids/FluidSurface.h"

namespace {

constexpr float kPoolDepth = 2.2f;
constexpr float kWallThickness = 0.5f;
constexpr float kCell = 5.0f;

// Position and scale are in the pool's unit box, but worldSize is in world units so that the rock
// is not stretched: a wall of 0.5 by 10 gets 0.1 by 2 repeats.
void Dress(engine::GameObject* wall, glm::vec3 localPosition, glm::vec3 localScale, glm::vec2 worldSize) {
    if (!wall) return;
    wall->transform().setLocalPosition(localPosition);
    wall->transform().setLocalScale(localScale);
    auto* renderer = wall->GetComponent<engine::Renderer>();
    if (!renderer) return;
    if (ObstacleHost::current) {
        const SurfaceLook rock = ObstacleHost::current->rockLook();
        if (rock.texture) {
            renderer->material().mainTexture = rock.texture;
            renderer->material().color = rock.color;
        }
    }
    renderer->material().mainTextureScale = worldSize / kCell;
}

} // namespace

glm::vec2 FluidPoolScript::Size() const {
    // Without a record the pool counts as the smallest square, so callers never divide by zero
    // here.
    if (!obstacle) return {kMinSide, kMinSide};
    return {std::max(obstacle->length, kMinSide), std::max(static_cast<const Obstacle*>(obstacle)->height(), kMinSide)};
}

void FluidPoolScript::SizeBox(engine::BoxCollider2D& box, glm::vec2 size, glm::vec2 offset) {
    box.setSize(size);
    box.setOffset(offset);
}

void FluidPoolScript::SetupEffector(engine::BuoyancyEffector2D& effector, float surfaceLevel) const {
    // The angle carries the direction and the magnitude the strength: a stream of -1.5 flows at
    // 180 degrees with 3.
    effector.flowAngle = stream > 0.0f ? 0.0f : 180.0f;
    effector.flowMagnitude = std::fabs(stream) * 2.0f;
    effector.surfaceLevel = surfaceLevel;
}

void FluidPoolScript::Start() {
    if (!thisCollider) thisCollider = gameObject().GetComponent<engine::BoxCollider2D>();
    if (!obstacle) return;
    // A record too small for its walls would give the fluid no room, or a
    // collider of negative or endless size.
    const glm::vec2 size = Size();
    // Exact comparison works because std::max hands back the record's own value when it is large
    // enough.
    if (size.x != obstacle->length || size.y != obstacle->height())
        Logger::Warning("pool " + std::to_string(index) + " is smaller than " + std::to_string(kMinSide) +
                        " across; built at " + std::to_string(size.x) + " x " + std::to_string(size.y));
    const float L = size.x, H = size.y;
    transform().setLocalScale({L, H, 6.0f});
    transform().setPosition({obstacle->pos.x, obstacle->pos.y, kPoolDepth});
    // The hole is one padding wider than the pool on each side.
    if (TerrainCutter* cutter = ObstacleHost::current ? ObstacleHost::current->cutter() : nullptr)
        cutter->CutBoxHoleAt(obstacle->pos, {L + 2 * GameGlobals::padding, H + 2 * GameGlobals::padding},
                             obstacle->rotation, false);
    if (thisRenderer) {
        engine::Material& pattern = thisRenderer->material();
        pattern.mainTextureScale = PatternScale(L, H);
        const float u = GJRandom::Value(1.0f);
        const float v = GJRandom::Value(1.0f);
        // Kept because Update sets the offset anew each frame from this start.
        patternStart_ = {u, v};
        pattern.mainTextureOffset = patternStart_;
    }

    // A hidden pool has no walls, so its fluid keeps the full unit box and m stays 0.
    Shape shape{L, H, obstacle->hidden ? 0.0f : 1.0f / L, GameGlobals::splashMargin / H, {1.0f, 1.0f}, {0.0f, 0.0f}};
    if (obstacle->hidden) {
        if (frame) frame->SetActive(false);
    } else {
        PlaceWalls(L, H);
        // Two side walls and a floor, each 0.5 thick, are taken out, and the centre moves up by
        // half the floor. A pool of 10 by 5 gets size 0.9 by 0.9 and offset 0.05, so the fluid's
        // box runs from -0.4, the floor's top, to 0.5.
        shape.innerSize = {1.0f - 1.0f / L, 1.0f - 0.5f / H};
        shape.innerOffset = {0.0f, 0.25f / H};
        if (thisCollider) SizeBox(*thisCollider, shape.innerSize, shape.innerOffset);
    }
    // Must come before ShapeLook, which takes the wave direction from its sign, and before
    // SetupKind, which may set up effectors from it.
    stream = obstacle->offset;
    // For a visible pool of height 5 this is 0.4 * 0.9 = 0.36, or 1.8 world units above the
    // centre.
    ShapeLook(shape, (0.5f - 0.5f / H) * shape.innerSize.y);
    SetupKind(shape);
}

void FluidPoolScript::PlaceWalls(float L, float H) {
    // Dividing by the pool's size turns world thickness into unit-box fractions. At length 10 a
    // side is 0.05 wide and centred at -0.475, its outer face flush with the edge; the floor fits
    // between the sides.
    const float side = kWallThickness / L, floor = kWallThickness / H;
    Dress(leftWall, {-0.5f + side * 0.5f, 0.0f, 0.0f}, {side, 1.0f, 1.0f}, {kWallThickness, H});
    Dress(rightWall, {0.5f - side * 0.5f, 0.0f, 0.0f}, {side, 1.0f, 1.0f}, {kWallThickness, H});
    Dress(bottomWall, {0.0f, -0.5f + floor * 0.5f, 0.0f}, {1.0f - 2.0f * side, floor, 1.0f},
          {L - 2.0f * kWallThickness, kWallThickness});
}

void FluidPoolScript::ShapeLook(const Shape& shape, float surfaceLevel) {
    if (!surface) return;
    // The surface object works in world units: it undoes the pool's scale.
    engine::Transform& t = surface->transform();
    // The 6 matches the depth scale set in Start; the two must change together.
    t.setLocalScale({1.0f / shape.length, 1.0f / shape.height, 1.0f / 6.0f});
    const glm::vec3 centre = transform().position();
    t.setPosition({centre.x, centre.y, FluidDepth()});
    surface->width = shape.innerSize.x * shape.length;
    surface->bottom = (shape.innerOffset.y - shape.innerSize.y * 0.5f) * shape.height;
    surface->surface = surfaceLevel * shape.height;
    // Flips the speed in place, so a second call with a negative stream would turn the waves back.
    surface->waveSpeed *= stream >= 0.0f ? 1.0f : -1.0f;
    // Writes into the mesh that the surface's Awake creates, so that must have run already.
    surface->Rebuild(0.0);
}

void FluidPoolScript::Update() {
    if (!thisRenderer) return;
    // Dropping whole repeats keeps the offset small and does not show on a tiling pattern. Only
    // the sideways drift depends on the stream; moveY acts in still fluid too.
    const auto t = static_cast<float>(engine::Time::time());
    // The pattern drifts with the stream; the starting offset keeps pools apart.
    const glm::vec2 flow{std::fmod(t * moveX * stream, 1.0f), std::fmod(t * moveY, 1.0f)};
    thisRenderer->material().mainTextureOffset = patternStart_ + flow;
}

int FluidPoolScript::ContactsOf(const ObstacleScript& prop) const {
    for (const auto& [held, count] : inFluid_)
        if (held.get() == &prop) return count;
    return 0;
}

void FluidPoolScript::OnTriggerEnter2D(engine::Collider2D& other) {
    // Called before the filters, so a concrete pool also hears of colliders that belong to no
    // prop.
    NoteTrigger(other, true);
    auto* prop = other.gameObject().GetComponentInParent<ObstacleScript>();
    // A collider under this pool's own object resolves to the pool itself, which must not be
    // marked as floating.
    if (!prop || prop == this) return;
    prop->isFloating = true;
    // A prop with two colliders enters twice and is held once with count 2; its first exit leaves
    // 1 and it still floats.
    for (auto& [held, count] : inFluid_)
        if (held.get() == prop) {
            ++count;
            return;
        }
    inFluid_.emplace_back(prop, 1);
}

void FluidPoolScript::OnTriggerExit2D(engine::Collider2D& other) {
    NoteTrigger(other, false);
    auto* prop = other.gameObject().GetComponentInParent<ObstacleScript>();
    if (!prop) return;
    for (auto it = inFluid_.begin(); it != inFluid_.end(); ++it) {
        if (it->first.get() != prop) continue;
        // A prop floats until the last of its colliders has left.
        if (--it->second <= 0) {
            prop->isFloating = false;
            // Erasing invalidates the iterator; the return below leaves the loop before it is used
            // again.
            inFluid_.erase(it);
        }
        return;
    }
}
