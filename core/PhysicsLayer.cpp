/*
 * Expands a list of one-sided pairs into a symmetric collision matrix and writes it, with the
 * layer names, into a physics world's table. Install asks CollisionRow for the mask of each layer,
 * and CollisionRow gathers partners from both sides of the pairs.
 */
#include "core/PhysicsLayer.h"

#include <string>

#include "engine/physics/CollisionLayers.h"

namespace {

using engine::LayerMask;
using L = PhysicsLayer;

constexpr LayerMask B(int layer) { return LayerMask::FromLayer(layer); }

struct Pair {
    int a;
    LayerMask b;
};

// One line per layer; pairs are symmetric, so each is written once where it reads best.
constexpr Pair kPairs[] = {
    {L::Default, LayerMask::All() & ~(B(L::Hidden) | B(L::UI) | B(L::Drag) | B(L::Scout) | B(L::Breath))},
    {L::Soil, B(L::Miner) | B(L::Monster) | B(L::Obstacle) | B(L::Hinge) | B(L::Air) | B(L::Splitter)},
    {L::SoilCube, B(L::Miner) | B(L::Monster) | B(L::Obstacle) | B(L::Hinge) | B(L::Air) | B(L::Splitter)},
    {L::Rock, B(L::Miner) | B(L::Monster) | B(L::Obstacle) | B(L::Hinge) | B(L::Air) | B(L::Splitter)},
    {L::Miner, B(L::Monster) | B(L::Obstacle) | B(L::Hinge) | B(L::Ladder) | B(L::Exit) | B(L::Water) | B(L::Air)},
    {L::Monster, B(L::Obstacle) | B(L::Hinge) | B(L::Ladder) | B(L::Water)},
    {L::Obstacle, B(L::Obstacle) | B(L::Hinge) | B(L::Water) | B(L::Air) | B(L::Exit)},
    {L::Climber, B(L::Ladder) | B(L::Water)},
    {L::Exit, B(L::Splitter)},
    {L::PickupBody, B(L::Soil) | B(L::SoilCube) | B(L::Rock) | B(L::Obstacle) | B(L::Hinge)},
    {L::Pickup, B(L::Miner) | B(L::Climber)},
    {L::WaterDrop,
     B(L::Soil) | B(L::SoilCube) | B(L::Rock) | B(L::Obstacle) | B(L::Hinge) | B(L::Exit) | B(L::WaterDrop)},
    {L::Ragdoll, B(L::Soil) | B(L::SoilCube) | B(L::Rock) | B(L::Obstacle) | B(L::Hinge) | B(L::Exit)},
    {L::Breath, B(L::Water)},
};

} // namespace

// Example: Ladder has no line of its own, so its row comes from the lines that name it: Default,
// Miner, Monster and Climber.
LayerMask PhysicsLayer::CollisionRow(int layer) {
    LayerMask row;
    for (const Pair& p : kPairs) {
        if (p.a == layer) row = row | p.b;
        // The reverse direction keeps the matrix symmetric. A layer paired with itself, like
        // Obstacle, just sets the same bit twice.
        if (p.b.Contains(layer)) row = row | B(p.a);
    }
    return row;
}

void PhysicsLayer::Install(engine::CollisionLayers& layers) {
    // Clearing first removes names left from an earlier set-up. Layers outside the table stay
    // unnamed but still get a collision row below.
    for (int i = 0; i < engine::CollisionLayers::kCount; ++i) layers.SetLayerName(i, "");
    for (const Entry& e : kLayers) layers.SetLayerName(e.layer, std::string(e.name));
    for (int i = 0; i < engine::CollisionLayers::kCount; ++i) layers.SetLayerCollisionMask(i, CollisionRow(i));
}

// Names are compared exactly, and an empty name gives -1 because no table entry has one.
int PhysicsLayer::GetLayer(std::string_view layerName) {
    for (const Entry& e : kLayers)
        if (e.name == layerName) return e.layer;
    return -1;
}
