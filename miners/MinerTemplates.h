#pragma once

namespace engine {
class GameObject;
class PrefabRegistry;
} // namespace engine

// The object templates "Miner" and "Monster". The object's origin is the
// miner's feet; its foot, body and head colliders sit on children of their
// own so that contacts tell them apart.
class MinerTemplates {
public:
    static void Register(engine::PrefabRegistry& prefabs);
    static void Build(engine::GameObject& root, bool monster);
};
