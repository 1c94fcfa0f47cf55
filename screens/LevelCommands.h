#pragma once
#include <functional>

// What the screens ask of the level runtime. The runtime sets these when it
// starts and clears them when it goes; an unset command does nothing.
struct LevelCommands {
    std::function<void()> restart;
    std::function<void(bool)> levelUp;
    std::function<void()> enterGameView;
    std::function<void()> back;
    // Credits a won level's coins and stores the next level.
    std::function<void(int level_id)> creditCompletedLevel;

    static LevelCommands current;

    static void Run(const std::function<void()>& command) {
        if (command) command();
    }
};

inline LevelCommands LevelCommands::current{};
