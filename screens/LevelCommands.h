#pragma once
#include <functional>

// What the screens ask of the level runtime. The runtime sets these when it
// starts and clears them when it goes; an unset command does nothing and an
// unset query answers its default.
struct LevelCommands {
    // --- Level flows
    // Builds and starts the player's current level (`PlayerData::level_id`).
    std::function<void()> startLevel;
    std::function<void()> restart;
    std::function<void()> skip;
    std::function<void(bool free)> hint;
    std::function<void(bool)> levelUp;
    std::function<void()> back;
    std::function<void()> play;
    // Opens that level from a picker's cell.
    std::function<void(int level_id)> switchToLevel;
    std::function<void()> cleanupLevel;
    // Credits a won level's coins and stores the next level.
    std::function<void(int level_id)> creditCompletedLevel;
    // --- Physics of the level behind the screens
    std::function<void()> pausePhysics;
    // Resumes, unless the guided first level waits for its first touch.
    std::function<void()> resumePhysics;
    std::function<bool()> isPhysicsPaused;
    // --- Leaving a level
    std::function<void()> clearSolutionArrow;
    // Ends a recording unsaved (which restarts the level).
    std::function<void()> dropRecording;
    std::function<void()> releaseUnusedMemory;
    // --- What the display reads
    std::function<int()> restarts;
    std::function<bool()> isPlayingSolution;
    std::function<bool()> isRecordingSolution;
    std::function<bool()> freeSolutionsRV;

    static LevelCommands current;

    static void Run(const std::function<void()>& command) {
        if (command) command();
    }
    template <class... Args>
    static void Run(const std::function<void(Args...)>& command, Args... args) {
        if (command) command(args...);
    }
    template <class T>
    static T Ask(const std::function<T()>& query, T otherwise = T{}) {
        return query ? query() : otherwise;
    }
};

inline LevelCommands LevelCommands::current{};
