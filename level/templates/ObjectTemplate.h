#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "objects/PropArt.h"

// Object templates as plain data: what a fresh object of a kind is made of.
// The template factory turns a record into objects; nothing here runs.

enum class ColliderShape { Box, Circle };

struct ColliderDef {
    ColliderShape shape = ColliderShape::Box;
    glm::vec2 size{1.0f, 1.0f};
    float radius = 0.5f;
    glm::vec2 offset{0.0f};
    bool trigger = false;
};

enum class BodyKind { None, Dynamic, Kinematic };

struct BodyDef {
    BodyKind kind = BodyKind::None;
    float mass = 1.0f;
    float gravityScale = 1.0f;
    bool fixedRotation = false;
};

enum class LookShape { None, Quad, Disc };

struct LookDef {
    LookShape shape = LookShape::None;
    glm::vec4 color{1.0f};
    glm::vec2 offset{0.0f};
    // Drawn in the level's sand instead of `color` (sand debris).
    bool levelLook = false;
    // A picture on the face, clear around its shape, tinted by `color`.
    PropPicture picture = PropPicture::None;
    // The side of the drawn shape in the object's units.
    float size = 1.0f;
    // Drawn in its own light, as something hot glows in a dark cave.
    bool glow = false;
};

// The behaviour component a template carries.
enum class Behaviour {
    None,
    Obstacle,
    WoodBox,
    StoneBall,
    Board,
    TrapDoor,
    SeeSaw,
    Cross,
    GameOver,
    Bomb,
    HeavyButton,
    BreakableRock,
    BreakableStone,
    MetalBox,
    LavaBall,
    Ladder,
    Coin,
    Tool,
    LavaBox,
    WaterBox,
    Furniture,
    Sledgehammer,
    Exit,
    SandCell,
    RockCell,
    SoilCell,
    Splitter,
    SplitterPart,
    WaterDrop,
    Bubble,
};

// Extra components beside the behaviour.
enum class Companion { None, Bumper, ArcWall, IceBox, Turbine, AirParticle, WaterHole };

// What a part is to its object's behaviour.
enum class PartRole {
    None,
    Model,
    Pickup,
    Sparkle,
    Platform,
    LeftWall,
    RightWall,
    TopWall,
    BottomWall,
    ExitWall,
    FloorStrip,
    Door,
    Bar,
    Splash,
    // A pool's fluid look, its buoyancy for props and for miners, its walls' frame.
    Fluid,
    Buoyancy,
    MinerBuoyancy,
    Frame,
    // A water drop's drawn size and its tail.
    DropScale,
    DropTail,
};

// A child object. `parent` is the index of an earlier part, or -1 for the root.
struct PartDef {
    std::string name;
    std::string tag;   // empty: the root's tag
    std::string layer; // empty: the root's layer
    int parent = -1;
    glm::vec3 position{0.0f};
    glm::vec3 scale{1.0f};
    BodyDef body;
    std::vector<ColliderDef> colliders;
    LookDef look;
    PartRole role = PartRole::None;
    bool hinge = false; // pinned to the world at its own position
    float angle = 0.0f; // degrees about z
    bool burns = false; // a piece of a flamable prop
};

struct ObjectTemplate {
    std::string name;
    std::string tag = "Untagged";
    std::string layer = "obstacle";
    BodyDef body;
    std::vector<ColliderDef> colliders;
    LookDef look;
    Behaviour behaviour = Behaviour::None;
    Companion companion = Companion::None;
    std::vector<PartDef> parts;
    bool pushable = false;
    bool sounds = false; // bounce and slide sources
    int toolType = 0;
    // Catches fire from lava; the root and the parts marked `burns` are its pieces.
    bool flamable = false;
    // Coins held by a stone: the template and how many.
    std::string stoneCoin;
    int stoneCoinCount = 0;
};
