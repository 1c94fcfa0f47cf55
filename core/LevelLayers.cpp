/*
 * Forwards layer set-up and name look-up to PhysicsLayer; the scene passed to Get is ignored.
 */
#include "core/LevelLayers.h"

#include "core/PhysicsLayer.h"

void LevelLayers::Register(engine::CollisionLayers& layers) { PhysicsLayer::Install(layers); }

int LevelLayers::Get(std::string_view name) { return PhysicsLayer::GetLayer(name); }

int LevelLayers::Get(const engine::Scene&, std::string_view name) { return Get(name); }
