#pragma once
#include <any>
#include <string_view>

namespace engine {
class GameObject;
}

// Sends a message by name to the level's objects: everything under the
// obstacle parent, the miner parent and the exit's object.
class LevelBroadcaster {
public:
    enum Targets : unsigned { Obstacles = 1, Miners = 2, Exit = 4, All = 7 };

    LevelBroadcaster(engine::GameObject* obstacles, engine::GameObject* miners, engine::GameObject* exit) :
        obstacles_(obstacles), miners_(miners), exit_(exit) {}

    // Returns the number of handlers that ran.
    int Send(std::string_view message, unsigned targets = All, const std::any& arg = {}) const;

private:
    engine::GameObject* obstacles_;
    engine::GameObject* miners_;
    engine::GameObject* exit_;
};
