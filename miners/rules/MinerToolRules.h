#pragma once

namespace engine {
class GameObject;
}
class MinerScript;

// One hit of the jackhammer or the pickaxe on the miner's breakable rock.
class MinerToolRules {
public:
    static constexpr int kDrillHits = 10;
    static constexpr int kPickHits = 5;

    explicit MinerToolRules(MinerScript& miner) : miner(miner) {}

    void Drill();
    void Pick();

private:
    static void EmitChips(engine::GameObject* tool);
    MinerScript& miner;
};
