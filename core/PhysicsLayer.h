#pragma once
#include <array>
#include <string_view>

#include "core/GameGlobals.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class CollisionLayers;
}

// The game's physics layers: names, numbers and who touches whom, all in
// this one place. Install() writes them into a physics world's layer table;
// every scene that hosts level objects must call it once before building.
//
// Who touches whom (symmetric):
//   Default   everything but hidden, UI, drag
//   soil/soilCube/rock (terrain)  miner, monster, obstacle, hinge, air, splitter, Default
//   miner     terrain, monster, obstacle, hinge, ladder, exit, water, air
//   monster   terrain, miner, obstacle, hinge, ladder, water
//   obstacle  terrain, miner, monster, obstacle, hinge, water, air, exit
//   hinge     terrain, miner, monster, obstacle
//   ladder    miner, monster, climber (triggers only)
//   exit      miner, obstacle, splitter (debris bounces off its platform)
//   water     miner, monster, obstacle, climber
//   climber   ladder, water (a climbing miner passes through floors)
//   air       terrain, miner, obstacle
//   splitter  terrain, exit (debris and a dead monster's parts fall but
//             hurt nobody)
//   pickupBody  terrain, obstacle, hinge (a coin or tool rests and falls, but
//             miners neither trip over it nor see it in their probes)
//   pickup    miner, climber (the coin's or tool's trigger)
//   waterDrop terrain, obstacle, hinge, exit, waterDrop (loose water runs
//             down the cave and over props, but miners wade through it)
//   ragdoll   terrain, obstacle, hinge, exit (a dead miner's limbs and its
//             helmet fall on things but not on each other or on the living)
//   breath    water (the drowning sensor at a miner's mouth)
//   hidden, drag, scout, UI   nothing
// Miners do not collide with miners: they meet by look-ahead (see MinerScript).
class PhysicsLayer {
public:
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int Soil = GameGlobals::sandLayer; // 8
    static constexpr int Miner = 9;
    static constexpr int Monster = 10;
    static constexpr int Obstacle = 11;
    static constexpr int Ladder = 12;
    static constexpr int Exit = 13;
    static constexpr int Air = 14;
    static constexpr int Drag = 15;
    static constexpr int Hidden = 16;
    static constexpr int Climber = 17;
    static constexpr int Splitter = 18;
    static constexpr int Hinge = 19;
    static constexpr int Water = 20;
    static constexpr int Scout = 21;
    static constexpr int Pickup = 22;
    static constexpr int SoilCube = GameGlobals::soilCubeLayer; // 23
    static constexpr int Rock = GameGlobals::rockLayer;         // 24
    static constexpr int PickupBody = 25;
    static constexpr int WaterDrop = 26;
    static constexpr int Ragdoll = 27;
    static constexpr int Breath = 28;

    struct Entry {
        int layer;
        std::string_view name;
    };
    static constexpr std::array<Entry, 23> kLayers = {{
        {Default, "Default"},
        {UI, "UI"},
        {Soil, "soil"},
        {Miner, "miner"},
        {Monster, "monster"},
        {Obstacle, "obstacle"},
        {Ladder, "ladder"},
        {Exit, "exit"},
        {Air, "air"},
        {Drag, "drag"},
        {Hidden, "hidden"},
        {Climber, "climber"},
        {Splitter, "splitter"},
        {Hinge, "hinge"},
        {Water, "water"},
        {Scout, "scout"},
        {SoilCube, "soilCube"},
        {Rock, "rock"},
        {Pickup, "pickup"},
        {PickupBody, "pickupBody"},
        {WaterDrop, "waterDrop"},
        {Ragdoll, "ragdoll"},
        {Breath, "breath"},
    }};

    static constexpr engine::LayerMask Bit(int layer) { return engine::LayerMask::FromLayer(layer); }
    static constexpr engine::LayerMask kTerrain = engine::LayerMask::FromLayer(Soil) |
                                                  engine::LayerMask::FromLayer(SoilCube) |
                                                  engine::LayerMask::FromLayer(Rock);

    // The miner's masks (set by its template).
    // Ground and ledge probes, body and foot probes, jump casts.
    static constexpr engine::LayerMask kFootMask =
        kTerrain | engine::LayerMask::FromLayer(Obstacle) | engine::LayerMask::FromLayer(Hinge);
    // Surfaces whose slope and material count as floor.
    static constexpr engine::LayerMask kFloorMask =
        kTerrain | engine::LayerMask::FromLayer(Obstacle) | engine::LayerMask::FromLayer(Hinge);
    // What blocks climbing along a ladder (another miner's foot included).
    static constexpr engine::LayerMask kClimbMask =
        kTerrain | engine::LayerMask::FromLayer(Obstacle) | engine::LayerMask::FromLayer(Miner);
    // What the look-ahead for other miners sees.
    static constexpr engine::LayerMask kMinerMask =
        engine::LayerMask::FromLayer(Miner) | engine::LayerMask::FromLayer(Monster) |
        engine::LayerMask::FromLayer(Climber) | engine::LayerMask::FromLayer(Obstacle);
    // What a monster's look-ahead sees: it turns at other monsters and props
    // but walks on into a miner, whose touch it punches.
    static constexpr engine::LayerMask kMonsterMask =
        engine::LayerMask::FromLayer(Monster) | engine::LayerMask::FromLayer(Obstacle);

    // The layer's collision row of the matrix above.
    static engine::LayerMask CollisionRow(int layer);
    // Names every layer of the table and sets the whole matrix.
    static void Install(engine::CollisionLayers& layers);

    // The number of the named layer, -1 when the table has no such name.
    static int GetLayer(std::string_view layerName);
    static int GetDefaultLayer() { return GetLayer("Default"); }
    static int GetSoilLayer() { return GetLayer("soil"); }
    static int GetRockLayer() { return GetLayer("rock"); }
    static int GetMonsterLayer() { return GetLayer("monster"); }
    static int GetMinerLayer() { return GetLayer("miner"); }
    static int GetExitLayer() { return GetLayer("exit"); }
    static int GetAirLayer() { return GetLayer("air"); }
    static int GetObstacleLayer() { return GetLayer("obstacle"); }
    static int GetLadderLayer() { return GetLayer("ladder"); }
    static int GetDragLayer() { return GetLayer("drag"); }
    static int GetHiddenLayer() { return GetLayer("hidden"); }
    static int GetClimberLayer() { return GetLayer("climber"); }
    static int GetSplitterLayer() { return GetLayer("splitter"); }
    static int GetRagdollLayer() { return GetLayer("ragdoll"); }
    static int GetBreathLayer() { return GetLayer("breath"); }
};
