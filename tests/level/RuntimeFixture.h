/*
 * Puts a controllable environment around a built level: fake progress storage, a player, a canvas
 * with the game view, and helpers that write, start and advance a level. Play is the usual way in:
 * it stores the level, points the player at it, starts it by id and runs a few frames. Tests then
 * act on `game` and read the fakes. UIManager::state and the time scale are global, so the
 * constructor sets both for each test.
 */
#pragma once
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "level/runtime/ILevelFlowStore.h"
#include "miners/MinerScript.h"
#include "platform/Preferences.h"
#include "screens/GameOverTipScript.h"
#include "screens/GameView.h"
#include "screens/UIManager.h"
#include "store/LevelState.h"
#include "store/PlayerData.h"
#include "tests/level/templates/LevelBuildFixture.h"

// Progress answers from plain maps, with what was reported kept in order.
class FakeFlowStore : public ILevelFlowStore {
public:
    std::map<int, NextLevelInfo> next;
    std::map<int, NextLevelInfo> nextLocked;
    std::vector<int> lockedStages;
    std::vector<int> solutionRequests, skipped, unlocked, solved;
    bool connected = true;

    // An id without an entry gets itself back as the next level.
    NextLevelInfo FindNextLevelInfo(int id) override { return next.count(id) ? next[id] : NextLevelInfo(id, 0, false); }
    NextLevelInfo FindNextLockedLevelInfo(int id) override {
        // Without a locked entry the ordinary next level is the answer, so a test fills
        // `nextLocked` only where the two differ.
        return nextLocked.count(id) ? nextLocked[id] : FindNextLevelInfo(id);
    }
    bool IsStageLocked(int stage) override {
        for (int s : lockedStages)
            if (s == stage) return true;
        return false;
    }
    void UnlockLevel(int id, bool) override { unlocked.push_back(id); }
    bool DidSolveLevel(int id, const std::vector<int>&) override {
        solved.push_back(id);
        // True just for the first solve this store receives, whatever its id. A second level
        // solved in the same test is not a first time.
        return solved.size() == 1;
    }
    void AddTimeSpent(int, float) override {}
    void RequestSolution(int id) override { solutionRequests.push_back(id); }
    void ReportLevelSkipped(int id) override { skipped.push_back(id); }
    bool IsConnected() override { return connected; }
};

// Counts the broadcasts that reach a level object.
class MessageCounter : public engine::Component {
public:
    std::map<std::string, int> received;

protected:
    void Awake() override {
        // Other messages are not counted and read as 0. The lambda copies the pointer `m`, which
        // stays valid because it points to a string literal.
        for (const char* m : {"Pause", "Resume", "EditModeBegan", "EditModeEnded", "BombDidExplode"})
            Answer(m, [this, m] { ++received[m]; });
    }
};

// The level runtime over a built level, in the game view.
class RuntimeFixture : public LevelBuildFixture {
public:
    RuntimeFixture() {
        // The base class has already made `game`, and the members below exist by the time this
        // body runs, so their addresses can be handed out.
        game->flowStore = &flow;
        game->playerData = &player;
        UIManager::state = GameState::gameView;
        // The in-level display, for what the runtime shows on it.
        engine::GameObject* canvas = engine.scene().CreateObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        view = engine.scene().CreateObject("GameView", canvas)->AddComponent<GameView>();
        engine::Time::setTimeScale(1.0f);
    }
    ~RuntimeFixture() { UIManager::state = GameState::loading; }

    // A record in the store, so the flows can load the level by id.
    void AddLevel(const LevelData& data, int stage_id = 106, LevelState state = LevelState::Live) {
        Level row;
        row.id = data.level_id;
        row.stage_id = stage_id;
        row.state = static_cast<int>(state);
        row.leveldata = data.ToJson();
        // Stored under the level id, so playing the same id again replaces the earlier record.
        store.levels[row.id] = row;
    }
    void Play(const LevelData& data, int stage_id = 106, LevelState state = LevelState::Live) {
        AddLevel(data, stage_id, state);
        player.level_id = data.level_id;
        // StartLevel gets only the id, so the record has to be in the store first. The frames
        // after it let the build finish.
        game->StartLevel(data.level_id);
        RunFrames(4);
    }
    static LevelData WithMiners(int miners, int monsters, int id = 1046) {
        LevelData data = EmptyLevel(id);
        // Miners come first and monsters after them, so Miner(i) with i below `miners` is a miner.
        // WithMiners(3, 1) places them at x = 5, 10, 15 and 20, the last with type 1.
        for (int i = 0; i < miners + monsters; ++i)
            data.minerItems.push_back({{5.0f + 5.0f * static_cast<float>(i), 60.0f}, 1.0f, i < miners ? 0 : 1});
        return data;
    }
    engine::Component& Miner(std::size_t i) { return *game->minerList.at(i); }

    platform::Preferences prefs;
    // Built from `prefs`, which must therefore stay declared above it.
    PlayerData player{prefs};
    FakeFlowStore flow;
    GameView* view = nullptr;
};
