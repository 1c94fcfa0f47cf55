#include "level/templates/ObjectTemplateTable.h"

#include <algorithm>

namespace {

using B = Behaviour;
using R = PartRole;

const glm::vec4 kWood{0.62f, 0.42f, 0.22f, 1.0f};
const glm::vec4 kStone{0.55f, 0.55f, 0.58f, 1.0f};
const glm::vec4 kMetal{0.70f, 0.74f, 0.80f, 1.0f};
const glm::vec4 kGold{1.00f, 0.80f, 0.20f, 1.0f};
const glm::vec4 kDiamond{0.55f, 0.90f, 1.00f, 1.0f};
const glm::vec4 kLava{1.00f, 0.35f, 0.05f, 1.0f};
const glm::vec4 kWater{0.20f, 0.45f, 0.95f, 0.7f};
const glm::vec4 kIce{0.80f, 0.95f, 1.00f, 0.8f};
const glm::vec4 kDark{0.15f, 0.15f, 0.18f, 1.0f};
const glm::vec4 kRed{0.85f, 0.15f, 0.15f, 1.0f};
const glm::vec4 kWhite{1.0f};
const glm::vec4 kSpark{1.0f, 0.85f, 0.3f, 1.0f};
const glm::vec4 kRubble{0.42f, 0.38f, 0.35f, 1.0f};

ColliderDef Box(glm::vec2 size = {1, 1}, glm::vec2 offset = {0, 0}, bool trigger = false) {
    return {ColliderShape::Box, size, 0.5f, offset, trigger};
}
ColliderDef Circle(float radius = 0.5f, bool trigger = false) {
    return {ColliderShape::Circle, {1, 1}, radius, {0, 0}, trigger};
}
BodyDef Dynamic(float mass = 1.0f) { return {BodyKind::Dynamic, mass, 1.0f, false}; }
BodyDef Kinematic() { return {BodyKind::Kinematic, 1.0f, 0.0f, true}; }
LookDef Quad(glm::vec4 color, glm::vec2 offset = {0, 0}) { return {LookShape::Quad, color, offset}; }
LookDef Disc(glm::vec4 color) { return {LookShape::Disc, color, {0, 0}}; }
LookDef Glowing(LookDef look) {
    look.glow = true;
    return look;
}
LookDef Picture(PropPicture picture, float size = 1.0f) {
    return {LookShape::Quad, kWhite, {0, 0}, false, picture, size};
}

// The picture that tells a player what a prop is, in front of its body's face.
PartDef Face(PropPicture picture, glm::vec3 scale = {1, 1, 1}) {
    return PartDef{"Face", "", "", -1, {0, 0, -0.6f}, scale, {}, {}, Picture(picture), R::None, false};
}

// A solid prop of one body, collider and look.
ObjectTemplate Prop(std::string name, B behaviour, std::string tag, BodyDef body, ColliderDef collider, LookDef look,
                    bool pushable = false) {
    ObjectTemplate t;
    t.name = std::move(name);
    t.tag = std::move(tag);
    t.behaviour = behaviour;
    t.body = body;
    t.colliders = {collider};
    t.look = look;
    t.pushable = pushable;
    t.sounds = body.kind == BodyKind::Dynamic;
    return t;
}

// A coin, gem or tool: a body resting in place, a model and a pickup trigger.
// `drawn`: the picture's side in units, larger than the body so it reads at phone size.
ObjectTemplate Pickup(std::string name, B behaviour, std::string pickupTag, float radius, PropPicture picture,
                      float drawn, int toolType = 0) {
    ObjectTemplate t;
    t.name = std::move(name);
    t.behaviour = behaviour;
    // Off the obstacle layer: miners would jump it, plan around it and never reach the trigger.
    t.layer = "pickupBody";
    t.body = Dynamic(0.2f);
    t.colliders = {Circle(radius)};
    t.toolType = toolType;
    t.parts = {
        // Lifted so the picture stands on what the body rests on instead of sinking into it.
        PartDef{"Model",
                "",
                "",
                -1,
                {0, std::max(0.0f, 0.45f * drawn - radius), 0},
                {drawn, drawn, 1},
                {},
                {},
                Picture(picture),
                R::Model,
                false},
        PartDef{"Pickup",
                pickupTag,
                "pickup",
                -1,
                {0, 0, 0},
                {1, 1, 1},
                {},
                {Circle(radius + 0.3f, true)},
                {},
                R::Pickup,
                false},
        PartDef{"Sparkle", "", "", -1, {0, 0, -0.5f}, {1, 1, 1}, {}, {}, {}, R::Sparkle, false},
    };
    return t;
}

// A board pinned at its end, under a pivot object.
ObjectTemplate Hinged(std::string name, B behaviour, int bars, float barWidth, float mass) {
    ObjectTemplate t;
    t.name = std::move(name);
    t.behaviour = behaviour;
    t.parts.push_back(PartDef{"Door", "wood", "", -1, {0, 0, 0}, {1, 1, 1}, Dynamic(mass), {}, {}, R::Door, true});
    for (int i = 0; i < bars; ++i) {
        const bool hub = bars == 5 && i == 4;
        PartDef bar{"Bar" + std::to_string(i), "", "", 0, {0, 0, 0}, {1, 1, 1}, {}, {}, {}, R::Bar, false};
        if (hub) {
            bar.colliders = {Circle(0.5f)};
            bar.look = Disc(kMetal);
        } else {
            bar.colliders = {Box({1.0f, barWidth})};
            bar.look = Quad(kWood);
            bar.angle = (bars == 2 ? 90.0f : 45.0f) * static_cast<float>(i);
        }
        t.parts.push_back(bar);
    }
    return t;
}

// A basin of fluid: the trigger over the fluid on the root (the pool's tag),
// the fluid's look, buoyancy, the splash box and the frame of walls, which
// the pool sizes when it starts.
ObjectTemplate Pool(std::string name, B behaviour, std::string tag, std::string floorTag, bool minerBuoyancy) {
    ObjectTemplate t;
    t.name = std::move(name);
    t.tag = std::move(tag);
    t.layer = "water";
    t.behaviour = behaviour;
    t.colliders = {Box({1, 1}, {0, 0}, true)};
    auto part = [&](std::string partName, std::string partTag, std::string layer, int parent,
                    std::vector<ColliderDef> colliders, LookDef look, R role) {
        t.parts.push_back(PartDef{std::move(partName),
                                  std::move(partTag),
                                  std::move(layer),
                                  parent,
                                  {0, 0, 0},
                                  {1, 1, 1},
                                  {},
                                  std::move(colliders),
                                  look,
                                  role,
                                  false});
    };
    part("Fluid", "Untagged", "", -1, {}, {}, R::Fluid);
    part("Buoyancy", "Untagged", "", -1, {Box({1, 1}, {0, 0}, true)}, {}, R::Buoyancy);
    if (minerBuoyancy) part("MinerBuoyancy", "Untagged", "", -1, {Box({1, 1}, {0, 0}, true)}, {}, R::MinerBuoyancy);
    part("Splash", "Untagged", "", -1, {Box({1, 1}, {0, 0}, true)}, {}, R::Splash);
    part("Frame", "Untagged", "", -1, {}, {}, R::Frame);
    const int frame = static_cast<int>(t.parts.size()) - 1;
    part("LeftWall", "rock", "rock", frame, {Box()}, Quad(kStone), R::LeftWall);
    part("RightWall", "rock", "rock", frame, {Box()}, Quad(kStone), R::RightWall);
    part("BottomWall", std::move(floorTag), "rock", frame, {Box()}, Quad(kStone), R::BottomWall);
    return t;
}

// A loose drop: a small wet body, its drawn drop and a tail of three.
ObjectTemplate WaterDrop() {
    ObjectTemplate t = Prop("WaterDrop", B::WaterDrop, "water", Dynamic(0.05f), Circle(0.3f), {});
    t.layer = "waterDrop";
    t.sounds = false;
    LookDef drop = Disc(kWater);
    drop.size = 0.5f;
    t.parts.push_back(PartDef{"Scale", "", "", -1, {0, 0, 0}, {2.5f, 2.5f, 1}, {}, {}, drop, R::DropScale, false});
    for (int i = 0; i < 3; ++i) {
        LookDef segment = Disc({kWater.r, kWater.g, kWater.b, 0.25f + 0.15f * static_cast<float>(i)});
        segment.size = 0.35f + 0.1f * static_cast<float>(i);
        t.parts.push_back(PartDef{
            "Tail" + std::to_string(i), "", "", -1, {0, 0, 0.1f}, {1, 1, 1}, {}, {}, segment, R::DropTail, false});
    }
    return t;
}

// A bubble of breath: rises through water, touching nothing but water.
ObjectTemplate Bubble() {
    ObjectTemplate t = Prop("Bubble", B::Bubble, "Untagged", {BodyKind::Dynamic, 0.01f, -0.35f, true}, Circle(0.5f),
                            Disc({0.85f, 0.95f, 1.0f, 0.55f}));
    t.layer = "climber";
    t.sounds = false;
    return t;
}

// Marks a prop flamable and which of its parts burn with it.
ObjectTemplate Burnable(ObjectTemplate t, std::initializer_list<const char*> pieces) {
    t.flamable = true;
    for (PartDef& part : t.parts)
        for (const char* piece : pieces)
            if (part.name == piece) part.burns = true;
    return t;
}

ObjectTemplate Stone(std::string name, std::string coin, glm::vec4 color) {
    ObjectTemplate t = Prop(std::move(name), B::BreakableStone, "stone", Dynamic(2.86f), Circle(0.5f), Disc(color));
    t.stoneCoin = std::move(coin);
    t.stoneCoinCount = 3;
    // Its outline and cracks, between the face and the coins in front.
    t.parts = {PartDef{"Cracks", "", "", -1, {0, 0, -0.05f}, {1, 1, 1}, {}, {}, Quad(kWhite), R::None, false}};
    return t;
}

ObjectTemplate Effect(std::string name, std::string layer = "splitter") {
    ObjectTemplate t;
    t.name = std::move(name);
    t.layer = std::move(layer);
    t.parts = {PartDef{"Particles", "", "", -1, {0, 0, 0}, {1, 1, 1}, {}, {}, {}, R::Sparkle, false}};
    return t;
}

// A debris burst and the fragment it is made of: a small body with a trigger
// that terrain and props bounce back, and a chunk that shrinks away.
void AddDebris(std::vector<ObjectTemplate>& all, const std::string& name, LookDef look) {
    ObjectTemplate burst;
    burst.name = name;
    burst.tag = "splitter";
    burst.layer = "splitter";
    burst.behaviour = B::Splitter;
    all.push_back(burst);
    ObjectTemplate part = Prop(name + "Part", B::SplitterPart, "splitter", Dynamic(), Circle(0.2f, true), {});
    part.layer = "splitter";
    part.sounds = false;
    part.parts = {PartDef{"Model", "", "", -1, {0, 0, 0}, {1, 1, 1}, {}, {}, look, R::Model, false}};
    all.push_back(part);
}

ObjectTemplate WithFace(ObjectTemplate t, PropPicture picture) {
    t.parts.push_back(Face(picture));
    return t;
}

ObjectTemplate Exit() {
    ObjectTemplate t;
    t.name = "Exit";
    t.tag = "exit";
    t.layer = "exit";
    t.behaviour = B::Exit;
    t.colliders = {Box({6.0f, 6.0f}, {0.0f, 3.0f}, true)};
    t.parts = {
        PartDef{"Platform", "rock", "", -1, {0, -0.5f, 0}, {8, 1, 1}, {}, {Box()}, Quad(kDark), R::Platform, false},
        PartDef{"LeftWall", "", "", -1, {0, 0, 1}, {1, 1, 1}, {}, {}, Quad(kWhite), R::LeftWall, false},
        PartDef{"RightWall", "", "", -1, {0, 0, 1}, {1, 1, 1}, {}, {}, Quad(kWhite), R::RightWall, false},
        PartDef{"TopWall", "", "", -1, {0, 0, 1}, {1, 1, 1}, {}, {}, Quad(kWhite), R::TopWall, false},
        PartDef{"BottomWall", "", "", -1, {0, 0, 1}, {1, 1, 1}, {}, {}, Quad(kWhite), R::BottomWall, false},
        PartDef{"ExitWall", "", "", -1, {0, 4, 1.5f}, {1, 1, 1}, {}, {}, Quad(kWhite), R::ExitWall, false},
        // The lit doorway, in front of the cave wall: it shows as soon as any sand around it goes.
        PartDef{"Doorway",
                "",
                "",
                -1,
                {0, 3.6f, -0.3f},
                {6.4f, 7.2f, 1},
                {},
                {},
                Picture(PropPicture::ExitDoor),
                R::None,
                false},
    };
    for (int i = 0; i < 4; ++i)
        t.parts.push_back(PartDef{"Floor" + std::to_string(i),
                                  "",
                                  "",
                                  -1,
                                  {0, 0.25f * static_cast<float>(i), 0.5f},
                                  {8, 0.25f, 1},
                                  {},
                                  {},
                                  Quad(kWhite),
                                  R::FloorStrip,
                                  false});
    return t;
}

// A ladder: a trigger along its rungs and its two end markers, which the
// build moves to the record's height.
ObjectTemplate Ladder() {
    ObjectTemplate t = Prop("Ladder", B::Ladder, "ladder", {}, Box({3.0f, 4.0f}, {0.0f, 2.0f}, true), {});
    t.layer = "ladder";
    t.parts = {
        PartDef{"bottom", "", "", -1, {0, 1.0f, 0}, {1, 1, 1}, {}, {}, {}, R::None, false},
        PartDef{"top", "", "", -1, {0, 4.0f, 0}, {1, 1, 1}, {}, {}, {}, R::None, false},
        PartDef{"Rails", "", "", -1, {0, 2.0f, 0}, {2.6f, 4, 1}, {}, {}, Picture(PropPicture::Ladder), R::None, false},
    };
    return t;
}

// A bomb with its fuse: the wick's rope points from the bomb's top to the
// tip (in the bomb's own units, so they grow with it) and the spark.
ObjectTemplate Bomb() {
    ObjectTemplate t = Prop("Bomb", B::Bomb, "metal", Dynamic(), Circle(), Picture(PropPicture::Bomb), true);
    t.parts.push_back(PartDef{"Fuse", "", "", -1, {0, 0, 0}, {1, 1, 1}, {}, {}, {}, R::None, false});
    const std::vector<glm::vec3> rope{
        {0.0f, 0.45f, 0}, {0.04f, 0.56f, 0}, {0.12f, 0.65f, 0}, {0.22f, 0.7f, 0}, {0.32f, 0.72f, 0}};
    for (std::size_t i = 0; i < rope.size(); ++i)
        t.parts.push_back(
            PartDef{"FusePoint" + std::to_string(i), "", "", 0, rope[i], {1, 1, 1}, {}, {}, {}, R::None, false});
    t.parts.push_back(
        PartDef{"Spark", "", "", -1, rope.back(), {0.06f, 0.06f, 1}, {}, {}, Disc(kSpark), R::None, false});
    return t;
}

// A block of one soil cell: the rock face and its cracks in front.
ObjectTemplate BreakableRock() {
    ObjectTemplate t = Prop("BreakableRock", B::BreakableRock, "rock", {}, Box({5, 5}), {});
    t.parts = {PartDef{"Model", "", "", -1, {0, 0, 0}, {5, 5, 8}, {}, {}, Quad(kStone), R::Model, false},
               PartDef{"Cracks", "", "", -1, {0, 0, -0.05f}, {5, 5, 1}, {}, {}, Quad(kWhite), R::None, false}};
    return t;
}

// A plank: the body is half a unit thick, the look a part of the same size.
ObjectTemplate Board() {
    ObjectTemplate t = Prop("Board", B::Board, "wood", Dynamic(), Box({1.0f, 0.5f}), {});
    t.parts = {PartDef{"Model", "", "", -1, {0, 0, 0}, {1, 0.5f, 1}, {}, {}, Quad(kWood), R::Model, false}};
    return t;
}

// A plank on a pin: the plank is the hinged door, the pin a metal disc in
// front, wider than the plank so the pivot reads on a phone.
ObjectTemplate SeeSaw() {
    ObjectTemplate t = Hinged("SeeSaw", B::SeeSaw, 0, 0.0f, 2.0f);
    t.parts[0].colliders = {Box()};
    t.parts[0].look = Quad(kWood);
    t.parts.push_back(PartDef{"Pin", "", "", -1, {0, 0, -0.2f}, {1.3f, 1.3f, 1}, {}, {}, Disc(kMetal), R::None, false});
    // Its plank hands what lands on it to the see-saw's bounce sound.
    t.sounds = true;
    return t;
}

// A wooden handle with a dark grip and a steel head; its behaviour sizes the
// two boxes of its body and the parts to its record's length.
ObjectTemplate Sledgehammer() {
    ObjectTemplate t = Prop("Sledgehammer", B::Sledgehammer, "metal", Dynamic(2.0f), Box(), {});
    t.colliders.push_back(Box());
    // Lighter than the boxes' colours: the cave's light alone would leave them dull.
    const glm::vec4 steel{0.95f, 0.97f, 1.0f, 1.0f}, handle{0.9f, 0.6f, 0.32f, 1.0f};
    t.parts = {
        PartDef{"Handle", "", "", -1, {0, 0, 0}, {1, 1, 1}, {}, {}, Quad(handle), R::Model, false},
        PartDef{"Grip", "", "", -1, {0, 0, -0.1f}, {1, 1, 1}, {}, {}, Quad(kDark), R::None, false},
        PartDef{"Head", "", "", -1, {0, 0, -0.2f}, {1, 1, 1}, {}, {}, Quad(steel), R::None, false},
        PartDef{"HeadFaceTop", "", "", -1, {0, 0, -0.3f}, {1, 1, 1}, {}, {}, Quad(kDark), R::None, false},
        PartDef{"HeadFaceBottom", "", "", -1, {0, 0, -0.3f}, {1, 1, 1}, {}, {}, Quad(kDark), R::None, false},
    };
    return t;
}

// A heavy bar with round ends; its parts take the menu button's colour.
ObjectTemplate HeavyButton() {
    ObjectTemplate t = Prop("HeavyButton", B::HeavyButton, "metal", Dynamic(3.0f), Box({4.0f, 1.0f}), {});
    t.colliders.push_back(Circle());
    t.colliders.push_back(Circle());
    t.parts = {
        PartDef{"LeftCylinder", "", "", -1, {0, 0, 0}, {1, 1, 1}, {}, {}, Disc(kRed), R::None, false},
        PartDef{"RightCylinder", "", "", -1, {0, 0, 0}, {1, 1, 1}, {}, {}, Disc(kRed), R::None, false},
        PartDef{"MidCube", "", "", -1, {0, 0, 0}, {1, 1, 1}, {}, {}, Quad(kRed), R::None, false},
    };
    return t;
}

// A spring plate: a dark base in the floor, the spring that grows from it and
// the red plate on top, a kinematic body that carries the trigger.
ObjectTemplate Bumper() {
    ObjectTemplate t = Prop("Bumper", B::Obstacle, "bumper", {}, Box(), {});
    t.colliders.clear();
    t.companion = Companion::Bumper;
    t.parts = {
        PartDef{"Base", "", "", -1, {0, 0, 0.2f}, {6.4f, 0.8f, 1}, {}, {}, Quad(kDark), R::None, false},
        PartDef{"Spring", "", "", -1, {0, 0, 0.1f}, {1, 1, 1}, {}, {}, Quad(kMetal, {0, 0.5f}), R::None, false},
        PartDef{"Plate", "", "", -1, {0, 1, 0}, {6.0f, 0.5f, 1}, Kinematic(), {Box()}, Quad(kRed), R::None, false},
    };
    return t;
}

// A fan in a metal frame; it blows air particles along its up axis. The
// frame is lighter than the rock and the blades gold, so the small prop
// reads against the cave on a phone.
ObjectTemplate Turbine() {
    ObjectTemplate t;
    t.name = "Turbine";
    t.tag = "metal";
    t.behaviour = B::Obstacle;
    t.companion = Companion::Turbine;
    t.parts = {
        PartDef{"Housing", "", "", -1, {0, 0, 0.3f}, {5.0f, 2.0f, 1}, {}, {}, Quad(kMetal), R::None, false},
        PartDef{"Core", "", "", -1, {0, 0.1f, 0.2f}, {4.3f, 1.4f, 1}, {}, {}, Quad(kDark), R::None, false},
        PartDef{"Fan", "", "", -1, {0, 0.3f, 0}, {4.2f, 0.7f, 1}, {}, {}, Quad(kGold), R::None, false},
        PartDef{"Hub", "", "", -1, {0, 0.3f, -0.1f}, {0.9f, 0.9f, 1}, {}, {}, Disc(kDark), R::None, false},
    };
    return t;
}

// A puff of air: light, weightless, gone at its first touch.
ObjectTemplate AirParticle() {
    ObjectTemplate t = Prop("AirParticle", B::None, "air", {BodyKind::Dynamic, 0.05f, 0.0f, false}, Circle(0.2f),
                            Disc({0.9f, 0.95f, 1.0f, 0.35f}));
    t.layer = "air";
    t.sounds = false;
    t.companion = Companion::AirParticle;
    return t;
}

ObjectTemplate Cell(std::string name, B behaviour, std::string tag, std::string layer) {
    ObjectTemplate t;
    t.name = std::move(name);
    t.tag = std::move(tag);
    t.layer = std::move(layer);
    t.behaviour = behaviour;
    return t;
}

std::vector<ObjectTemplate> MakeAll() {
    std::vector<ObjectTemplate> all;
    // In ObstacleType order, so the table reads like the kind list.
    all.push_back(Prop("Wall", B::Obstacle, "wall", {}, Box(), Quad(kStone)));
    all.push_back(Burnable(
        WithFace(Prop("WoodBox", B::WoodBox, "wood", Dynamic(), Box(), Quad(kWood), true), PropPicture::WoodBox),
        {"Face"}));
    all.push_back(Prop("StoneBall", B::StoneBall, "stone", Dynamic(), Circle(), Disc(kStone)));
    all.push_back(Burnable(Board(), {"Model"}));
    all.push_back(Hinged("Trapdoor", B::TrapDoor, 0, 0.0f, 1.0f));
    all.back().parts[0].colliders = {Box({1.0f, 0.5f}, {-0.5f, 0.0f})};
    all.back().parts[0].look = Quad(kWood, {-0.5f, 0.0f});
    all.push_back(Prop("GameOver", B::GameOver, "Untagged", {}, Box({1, 1}, {0, 0}, true), Quad({1, 0, 0, 0.2f})));
    // A trigger the miners' probes must not see: on the obstacle layer a
    // miner takes the zone for a step and hops through it, foot in the air.
    all.back().layer = "pickup";
    all.push_back(Prop("CutHole", B::Obstacle, "Untagged", {}, Box({1, 1}, {0, 0}, true), {}));
    all.push_back(Burnable(Bomb(), {}));
    all.push_back(Pickup("Diamond", B::Coin, "gold", 0.8f, PropPicture::Diamond, 2.0f));
    all.push_back(HeavyButton());
    all.push_back(Prop("Logo_qui", B::Obstacle, "wall", {}, Box({8.0f, 3.0f}), Quad(kGold)));
    all.push_back(Prop("Logo_bo", B::Obstacle, "wall", {}, Box({8.0f, 3.0f}), Quad(kGold)));
    all.push_back(SeeSaw());
    all.push_back(BreakableRock());
    all.push_back(Bumper());
    all.push_back(Hinged("Cross", B::Cross, 2, 1.2f, 5.0f));
    all.push_back(
        WithFace(Prop("MetalBox", B::MetalBox, "metal", Dynamic(), Box(), Quad(kMetal), true), PropPicture::MetalBox));
    // The arc builds its own outline and mesh.
    all.push_back(Prop("ArcWall", B::Obstacle, "arc", {}, Box(), Quad(kStone)));
    all.back().colliders.clear();
    all.back().companion = Companion::ArcWall;
    all.push_back(Stone("GoldStone", "GoldCoin", kStone));
    all.push_back(Pickup("GoldCoin", B::Coin, "gold", 0.8f, PropPicture::Coin, 2.0f));
    all.push_back(Hinged("Cog", B::Cross, 5, 0.7f, 5.0f));
    all.push_back(Stone("DiamondStone", "Diamond", kStone));
    all.push_back(Prop("LavaBall", B::LavaBall, "lava", Dynamic(), Circle(), Glowing(Disc(kLava))));
    all.push_back(Prop("IceBox", B::Obstacle, "ice", Dynamic(), Box(), Quad(kIce), true));
    all.back().companion = Companion::IceBox;
    all.push_back(Sledgehammer());
    // Its drops are the water; the hole itself is only the room they fill.
    all.push_back(Prop("WaterHole", B::Obstacle, "Untagged", {}, Box(), {}));
    all.back().colliders.clear();
    all.back().companion = Companion::WaterHole;
    all.push_back(Ladder());
    all.push_back(Pool("LavaBox", B::LavaBox, "lava", "lava", false));
    all.push_back(Pool("WaterBox", B::WaterBox, "water", "rock", true));
    all.push_back(Pickup("GoldNugget", B::Coin, "gold", 0.5f, PropPicture::Coin, 1.3f));
    all.push_back(Pickup("DiamondNugget", B::Coin, "gold", 0.8f, PropPicture::Diamond, 2.0f));
    all.push_back(Prop("Furniture", B::Furniture, "wood", {}, Box({3, 3}, {0, 0}, true), Quad(kWood)));
    all.push_back(Pickup("Pickaxe", B::Tool, "tool", 0.8f, PropPicture::Pickaxe, 3.4f, 1));
    all.push_back(Pickup("Jackhammer", B::Tool, "tool", 0.8f, PropPicture::Jackhammer, 3.4f, 2));

    all.push_back(Exit());
    all.push_back(Cell("SandPoly", B::SandCell, "soil", "soil"));
    all.push_back(Cell("RockPoly", B::RockCell, "rock", "rock"));
    all.push_back(Cell("SoilCube", B::SoilCell, "Untagged", "soilCube"));

    AddDebris(all, "Splitter", {LookShape::Quad, kWhite, {0, 0}, true});
    AddDebris(all, "RockSplitter", Quad(kRubble));
    AddDebris(all, "IceSplitter", Quad(kIce));
    for (const char* name : {"GoalParty", "Explosion", "FireParty", "FirePart", "ParticleFlame"})
        all.push_back(Effect(name));
    all.push_back(Turbine());
    all.push_back(AirParticle());
    all.push_back(WaterDrop());
    all.push_back(Bubble());
    ObjectTemplate handle = Effect("EditorHandle", "drag");
    handle.parts.clear();
    handle.look = Disc({1, 1, 1, 0.4f});
    all.push_back(handle);
    return all;
}

} // namespace

const std::vector<ObjectTemplate>& ObjectTemplateTable::All() {
    static const std::vector<ObjectTemplate> all = MakeAll();
    return all;
}
