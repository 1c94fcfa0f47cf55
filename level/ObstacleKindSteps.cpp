/*
 * Finishes a freshly created prop according to its kind: depth, size, mass, texture, joints, coins
 * and the room cut for it in the terrain. Apply picks one function from a table indexed by the
 * obstacle type and runs it on the context that SetupObstacle filled, after the object was placed,
 * rotated and bound to its record. The small helpers at the top skip a missing component or child,
 * so a step can run on a prefab that lacks one. Cuts made here pass false as the last argument,
 * whereas those made by events during play pass true.
 */
#include "level/ObstacleKindSteps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/GJMath.h"
#include "core/GJRandom.h"
#include "core/GameGlobals.h"
#include "core/terrain/StandingRoom.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "level/GameManager.h"
#include "level/templates/ObstacleTemplateName.h"
#include "objects/ArcWallScript.h"
#include "objects/BreakableStoneScript.h"
#include "objects/CoinScript.h"

namespace {

using Ctx = ObstacleSetupContext;
// Clearance on one side of a prop; cuts that leave room on both sides add it twice.
constexpr float pad = GameGlobals::padding;

glm::vec2 Pos(const Ctx& c) { return c.obstacle.pos; }
// A record radius of 0.2 is raised to 0.5, so no ball is built less than 1 unit across.
float BallRadius(const Ctx& c) { return std::max(c.obstacle.ballRadius(), 0.5f); }

void Depth(Ctx& c, float z) {
    const glm::vec3 p = c.object.transform().position();
    c.object.transform().setPosition({p.x, p.y, z});
}
void Scale(Ctx& c, glm::vec3 s) { c.object.transform().setLocalScale(s); }
void Hole(Ctx& c, glm::vec2 p, float r) { c.game.cutter().CutRoundHoleAt(p, r, false); }
void BoxHole(Ctx& c, glm::vec2 p, glm::vec2 size, float angle) { c.game.cutter().CutBoxHoleAt(p, size, angle, false); }
void Line(Ctx& c, glm::vec2 a, glm::vec2 b, float r) { c.game.cutter().CutRoundedLine(a, b, r, false); }

engine::Rigidbody2D* Body(engine::GameObject& o) { return o.GetComponent<engine::Rigidbody2D>(); }
void Mass(engine::GameObject& o, float mass) {
    if (auto* body = Body(o)) body->setMass(mass);
}
void Discrete(Ctx& c, bool discrete) {
    if (auto* body = Body(c.object))
        body->setCollisionDetectionMode(discrete ? engine::CollisionDetectionMode2D::Discrete
                                                 : engine::CollisionDetectionMode2D::Continuous);
}
engine::Material* MaterialOf(engine::GameObject& o) {
    auto* renderer = o.GetComponent<engine::Renderer>();
    return renderer ? &renderer->material() : nullptr;
}
// Without an offset argument the material keeps the offset it has.
void Texture(engine::GameObject& o, glm::vec2 scale, std::optional<glm::vec2> offset = std::nullopt) {
    if (engine::Material* m = MaterialOf(o)) {
        m->mainTextureScale = scale;
        if (offset) m->mainTextureOffset = *offset;
    }
}
glm::vec2 Dir(float degrees) { return {GJMath::Cos(degrees), GJMath::Sin(degrees)}; }
engine::GameObject* Child(engine::GameObject& o, std::size_t i) {
    return i < o.children().size() ? o.children()[i] : nullptr;
}
// The turning part of doors, crosses and cogs.
engine::GameObject* Door(Ctx& c) { return c.object.Find("Door"); }
void Hinge(engine::GameObject& part, glm::vec2 worldPoint) {
    auto* hinge = part.GetComponent<engine::HingeJoint2D>();
    if (!hinge) return;
    // The anchor is converted with the part's current transform, so position, rotation and scale
    // must be final before this call. Moving the part later would separate the two anchors.
    const glm::vec3 local = part.transform().InverseTransformPoint({worldPoint.x, worldPoint.y, 0.0f});
    hinge->setAnchor({local.x, local.y});
    // Switched off so that the connected anchor set next is the one that counts; both anchors then
    // name the same world point.
    hinge->setAutoConfigureConnectedAnchor(false);
    hinge->setConnectedAnchor(worldPoint);
}
// A bar of a door, cross or cog: its length, and a random start of the wood grain.
void Bar(engine::GameObject* bar, glm::vec3 scale, float length) {
    if (!bar) return;
    bar->transform().setLocalScale(scale);
    // The grain repeats in proportion to the length: a bar of 20 gets a texture scale of 0.5, one
    // of 40 gets 1.
    Texture(*bar, {0.025f * length, 1.0f}, glm::vec2(0.0f, GJRandom::NextDouble()));
}

void Coin(Ctx& c, CoinScript* coin, int value) {
    if (!coin) return;
    // Written to the record the script is bound to; for a coin in a stone that is the coin's own
    // stoneRecord.
    if (coin->obstacle) coin->obstacle->coinValue = value;
    c.game.NumberCoin(*coin, c.lvl);
}
void OwnCoin(Ctx& c, int value) {
    c.obstacle.coinValue = value;
    Coin(c, dynamic_cast<CoinScript*>(c.script), value);
}

// For kinds that need nothing beyond what SetupObstacle has already done.
void None(Ctx&) {}

void Wall(Ctx& c) {
    // A turbine keeps its template's size: its puffs are its children.
    if (ObstacleTemplateName::IsTurbine(c.obstacle)) return;
    Scale(c, {c.obstacle.length, 1, 1});
    Depth(c, 3.6f);
    // The texture repeats as often as the wall is stretched, so its pattern keeps its size at any
    // length.
    Texture(c.object, {c.obstacle.length, 1});
}

void StoneBall(Ctx& c) {
    const float r = BallRadius(c);
    Depth(c, 2);
    // A radius of 3 gives a ball 6 across but only 5.9 thick, with a mass of 4.29 and a hole of
    // radius 3.3.
    Scale(c, {2 * r, 2 * r, std::min(5.9f, 2 * r)});
    Discrete(c, c.obstacle.discrete);
    Mass(c.object, 1.43f * r);
    Hole(c, Pos(c), r + 0.3f);
}

void Trapdoor(Ctx& c) {
    const Obstacle& o = c.obstacle;
    BoxHole(c, Pos(c), {o.length + 2 * pad, 1.4f}, o.rotation);
    // The hinge sits at the end of the board, not at the record's position: length 10 without
    // rotation puts it 5 to the right.
    const glm::vec2 hingePoint = Pos(c) + Dir(o.rotation) * (o.length / 2);
    Hole(c, hingePoint, 0.85f);
    // The whole object moves to the hinge point, and the board is then centred on it. The Hinge
    // call comes last, because it reads the board's final transform.
    c.object.transform().setPosition({hingePoint.x, hingePoint.y, 4.0f});
    if (engine::GameObject* board = Door(c)) {
        board->transform().setLocalPosition(glm::vec3(0.0f));
        board->transform().setEulerAngles({0, 0, o.rotation});
        board->transform().setLocalScale({o.length, 1, 1});
        Texture(*board, {0.025f * o.length, 1}, glm::vec2(0.0f, GJRandom::NextDouble()));
        Hinge(*board, hingePoint);
    }
}

void GameOver(Ctx& c) {
    Scale(c, {c.obstacle.length, c.obstacle.height(), 6});
    Depth(c, 4);
}

void CutHole(Ctx& c) {
    const Obstacle& o = c.obstacle;
    const float height = o.height(), r = o.radius;
    // The visible size covers the rounded rim as well: length 10, height 4 and radius 1 give 12 by
    // 6.
    Scale(c, {o.length + 2 * r, height + 2 * r, 1});
    const glm::vec2 p = Pos(c);
    const glm::vec2 u = Dir(o.rotation) * (o.length / 2);
    // Two rounded lines form the long edges and the box fills the space between. In the same
    // example the lines run 2 above and 2 below the centre, and the box is 12 by 4. Otherwise a
    // single line is cut and the height plays no part in the cut.
    if (GameGlobals::cutHoleHeight) {
        const glm::vec2 v = Dir(o.rotation + 90) * (height / 2);
        Line(c, p - u - v, p + u - v, r);
        Line(c, p + u + v, p - u + v, r);
        // The lower bound of zero keeps a negative radius from making the box shorter than the
        // length.
        BoxHole(c, p, {o.length + std::max(2 * r, 0.0f), height}, o.rotation);
    } else {
        Line(c, p - u, p + u, r);
    }
}

void Bomb(Ctx& c) {
    const float r = BallRadius(c);
    Depth(c, 2);
    Scale(c, {2 * r, 2 * r, std::min(4.0f, 2 * r)});
    Mass(c.object, 0.44f * c.obstacle.ballRadius());
    Hole(c, Pos(c), r + 0.1f);
    // Bombs and lava balls take this setting from the level, while stones, metal boxes and nuggets
    // take it from their own record.
    Discrete(c, c.game.levelData && c.game.levelData->discreteBalls);
}

void Diamond(Ctx& c) {
    Depth(c, 2);
    Hole(c, Pos(c), 2);
    OwnCoin(c, 10);
}

// Cut upright whatever the record's rotation is.
void BreakableRock(Ctx& c) { BoxHole(c, Pos(c), {5, 5}, 0); }

void Bumper(Ctx& c) {
    Depth(c, 4);
    // Reads the rotation that SetupObstacle has already applied. The box is 2 high and shifted by
    // 0.5, so it reaches 1.5 in front of the bumper and 0.5 behind it.
    const glm::vec3 up = c.object.transform().up();
    BoxHole(c, Pos(c) + glm::vec2(up.x, up.y) * 0.5f, {6, 2}, c.obstacle.rotation);
}

void Hub(Ctx& c, engine::GameObject* turning) {
    const Obstacle& o = c.obstacle;
    // Two slots at right angles and a round centre give the arms room in their starting position
    // only. They are cut even if the turning part is missing.
    BoxHole(c, Pos(c), {o.length + 2 * pad, 1.2f + 2 * pad}, o.rotation);
    BoxHole(c, Pos(c), {o.length + 2 * pad, 1.2f + 2 * pad}, o.rotation + 90);
    Hole(c, Pos(c), 0.85f);
    if (!turning) return;
    Mass(*turning, o.mass);
    Hinge(*turning, Pos(c));
}

engine::GameObject* TurningPart(Ctx& c) {
    Depth(c, 4);
    engine::GameObject* turning = Door(c);
    if (turning) turning->transform().setEulerAngles({0, 0, c.obstacle.rotation});
    return turning;
}

void Cross(Ctx& c) {
    engine::GameObject* turning = TurningPart(c);
    const float length = c.obstacle.length;
    // The prefab's first two children must be the bars, because they are found by position and not
    // by name.
    if (turning)
        for (std::size_t i = 0; i < 2; ++i) Bar(Child(*turning, i), {length, 1, 1}, length);
    Hub(c, turning);
}

void Cog(Ctx& c) {
    engine::GameObject* turning = TurningPart(c);
    const float length = c.obstacle.length;
    if (turning) {
        // Children 0 to 3 are the bars and child 4 is the hub, so the child order in the prefab
        // matters. A length of 10 makes the hub 4 across.
        for (std::size_t i = 0; i < 4; ++i) Bar(Child(*turning, i), {length, 0.7f, 0.5f}, length);
        if (engine::GameObject* hub = Child(*turning, 4))
            hub->transform().setLocalScale({0.4f * length, 0.4f * length, 1});
    }
    Hub(c, turning);
}

void MetalBox(Ctx& c) {
    const Obstacle& o = c.obstacle;
    Scale(c, {o.length, o.length, std::min(o.length, 4.0f)});
    // The cut's centre and size come from StandingRoom, so the hole need not be centred on the
    // box.
    const StandingRoom room = StandingRoom::For(Pos(c), {o.length, o.length}, o.rotation, pad);
    BoxHole(c, room.centre, room.size, o.rotation);
    Depth(c, 2.5f);
    Discrete(c, o.discrete);
    // The mass grows with the area: a side of 4 gives 2.4 and a side of 8 gives 9.6.
    Mass(c.object, 0.15f * o.length * o.length);
}

void ArcWall(Ctx& c) {
    Texture(c.object, {c.obstacle.length / 16, 1});
    // For this kind, length is an angle in degrees: 90 is passed on as about 1.571 radians.
    if (auto* arc = c.object.GetComponent<ArcWallScript>())
        arc->Setup(c.obstacle.radius, c.obstacle.length * GJMath::PI / 180.0f);
}

void Stone(Ctx& c) {
    Depth(c, 2);
    Scale(c, {4, 4, 4});
    Discrete(c, c.obstacle.discrete);
    Mass(c.object, 2.86f);
    Hole(c, Pos(c), 2.3f);
    auto* stone = dynamic_cast<BreakableStoneScript*>(c.script);
    if (!stone) return;
    const bool diamonds = c.obstacle.type == ObstacleType::DiamondStone;
    const int obstacleCount = c.game.levelData ? static_cast<int>(c.game.levelData->obstacles.size()) : 0;
    for (auto& held : stone->coins) {
        CoinScript* coin = held.get();
        if (!coin) continue;
        c.game.levelObjects.Add(&coin->gameObject());
        ++c.game.stoneCoins;
        // The record is a member of the coin itself, as a coin inside a stone has no entry in the
        // level's list. Its type and position are filled in before Setup receives it.
        Obstacle& record = coin->stoneRecord;
        record.type = diamonds ? ObstacleType::Diamond : ObstacleType::GoldCoin;
        const glm::vec3 p = coin->transform().position();
        record.pos = {p.x, p.y};
        // The counter runs on across all stones, so the numbers stay apart from the list's and
        // from each other. With 20 obstacles, numbered 0 to 19, the first held coin gets 21.
        coin->Setup(&record, obstacleCount + c.game.stoneCoins);
        coin->InStone();
        Coin(c, coin, diamonds ? 10 : 1);
    }
}

void GoldCoin(Ctx& c) {
    Depth(c, 4);
    Hole(c, Pos(c), 2);
    OwnCoin(c, 1);
}

void LavaBall(Ctx& c) {
    const float r = BallRadius(c);
    Depth(c, 2);
    // The thickness is not capped here as it is for the other balls.
    Scale(c, {2 * r, 2 * r, 2 * r});
    Mass(c.object, 1.43f * r);
    Hole(c, Pos(c), r + 0.6f);
    Discrete(c, c.game.levelData && c.game.levelData->discreteBalls);
}

void IceBox(Ctx& c) {
    const Obstacle& o = c.obstacle;
    const float height = o.height();
    Scale(c, {o.length, height, std::min(height, 6.0f)});
    BoxHole(c, Pos(c), {o.length + 2 * pad, height + 2 * pad}, o.rotation);
    // Depends on the length alone: 5 gives a mass of 5.5 at any height.
    Mass(c.object, 0.22f * o.length * o.length);
    const float offset = GJRandom::NextDouble();
    Texture(c.object, {0.025f * o.length, 0.025f * height}, glm::vec2(offset, 0.0f));
}

void GoldNugget(Ctx& c) {
    const float r = std::clamp(c.obstacle.ballRadius(), 0.5f, 5.0f);
    // The clamped radius is written back, so later readers of the record see the size that was
    // built.
    c.obstacle.setBallRadius(r);
    Depth(c, 2);
    Scale(c, {2 * r, 2 * r, std::min(6.0f, 2 * r)});
    Mass(c.object, 1.43f * r);
    Hole(c, Pos(c), r + 1);
    Discrete(c, c.obstacle.discrete);
    // Rounded up to a whole number: a radius of 2.2 gives 4.84 and so a value of 5. The clamp
    // keeps the value between 1 and 25.
    OwnCoin(c, static_cast<int>(std::ceil(r * r)));
}

// A ladder stands on its record's position. Its trigger covers the whole
// length so a miner anywhere along it finds it; a miner stepping off the
// last rung is put at the bottom marker, a little above the floor.
void Ladder(Ctx& c) {
    const float h = std::max(c.obstacle.height(), 4.0f);
    // The rungs' trigger starts 1.2 above the foot, in units of the record's
    // own height (the rungs stand at least 4 high).
    const float recordHeight = c.obstacle.height() > 0.0f ? c.obstacle.height() : h;
    const glm::vec2 p = Pos(c);
    // Undoes the rotation SetupObstacle applied; a ladder stands upright whatever its record says.
    c.object.transform().setEulerAngles({0.0f, 0.0f, 0.0f});
    Depth(c, 6);
    if (auto* box = c.object.GetComponent<engine::BoxCollider2D>()) {
        box->setSize({3.0f, h});
        // A record height of 10 gives an offset of 6.2, so the trigger spans 1.2 to 11.2. A height
        // of 2 is built 4 high and gives 4.4, so it spans 2.4 to 6.4.
        box->setOffset({0.0f, (0.5f + 1.2f / recordHeight) * h});
    }
    if (engine::GameObject* bottom = c.object.Find("bottom")) bottom->transform().setLocalPosition({0, 1.0f, 0});
    if (engine::GameObject* top = c.object.Find("top")) top->transform().setLocalPosition({0, h, 0});
    if (engine::GameObject* rails = c.object.Find("Rails")) {
        rails->transform().setLocalPosition({0, 0.5f * h, 0});
        rails->transform().setLocalScale({2, h, 1});
    }
    // At a height of 10 the shaft runs from 1.5 below the foot to 11.5 above it. The rounded line
    // that follows opens room to step off at the top, reaching up to 15.5.
    BoxHole(c, p + glm::vec2(0.0f, 0.5f * h), {5.0f, h + 3.0f}, 0.0f);
    Line(c, p + glm::vec2(0.0f, h), p + glm::vec2(0.0f, h + 3.0f), 2.5f);
}

void Tool(Ctx& c) {
    Depth(c, 4);
    Hole(c, Pos(c), 2);
}

using Step = void (*)(Ctx&);

// In ObstacleType order.
constexpr std::array<Step, kObstacleTypeCount> kSteps = {
    Wall, None,          StoneBall, None,  Trapdoor, GameOver,   CutHole, Bomb,     Diamond, None,  None,     None,
    None, BreakableRock, Bumper,    Cross, MetalBox, ArcWall,    Stone,   GoldCoin, Cog,     Stone, LavaBall, IceBox,
    None, CutHole,       Ladder,    None,  None,     GoldNugget, Diamond, None,     Tool,    Tool,
};

} // namespace

void ObstacleKindSteps::Apply(ObstacleSetupContext& context) {
    const int kind = static_cast<int>(context.obstacle.type);
    // The table follows the order of the type's values, so a new type needs its entry at the same
    // place. A forgotten last entry would be a null pointer, called here. Values outside the range
    // are ignored, and the prop stays as its template made it.
    if (kind >= 0 && kind < kObstacleTypeCount) kSteps[static_cast<std::size_t>(kind)](context);
}
