/*
 * Holds one table of layer numbers and names and serves it in two ways. Register writes the rows
 * into an engine's collision layers and cuts "hidden" off from contacts. Get reads the table
 * alone, so it works before Register has run and doesn't see names the engine got elsewhere.
 */
#include "core/build/LevelLayers.h"

#include <array>
#include <string>

#include "core/GameGlobals.h"
#include "engine/Engine.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/physics/Physics2D.h"

namespace {

struct Entry {
    int layer;
    std::string_view name;
};

// The miners' layer numbers. Their table (miners/PhysicsLayer.h) replaces
// this one, matrix included, once it builds.
constexpr std::array<Entry, 18> kLayers = {{
    {0, "Default"},   {5, "UI"},         {GameGlobals::sandLayer, "soil"}, {9, "miner"},
    {10, "monster"},  {11, "obstacle"},  {12, "ladder"},                   {13, "exit"},
    {14, "air"},      {15, "drag"},      {16, "hidden"},                   {17, "climber"},
    {18, "splitter"}, {19, "hinge"},     {20, "water"},                    {21, "scout"},
    {GameGlobals::soilCubeLayer, "soilCube"}, {GameGlobals::rockLayer, "rock"},
}};

} // namespace

void LevelLayers::Register(engine::CollisionLayers& layers) {
    for (const Entry& entry : kLayers) {
        // A row is left out when its name is already registered or its number already has a name,
        // so earlier entries win and a second call changes no names.
        if (layers.NameToLayer(entry.name) >= 0 || !layers.LayerToName(entry.layer).empty()) continue;
        layers.SetLayerName(entry.layer, std::string(entry.name));
    }
    // Gone objects leave every contact.
    layers.SetLayerCollisionMask(layers.NameToLayer("hidden"), engine::LayerMask{});
}

int LevelLayers::Get(std::string_view name) {
    for (const Entry& entry : kLayers)
        if (entry.name == name) return entry.layer;
    // Layer 0 is a real row, so an unknown name has to give a negative number.
    return -1;
}

int LevelLayers::Get(const engine::Scene&, std::string_view name) { return Get(name); }
