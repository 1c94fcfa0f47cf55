#include "level/runtime/HeadlessLevelRun.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "core/GameGlobals.h"
#include "core/LevelDataValidator.h"
#include "level/GameManager.h"
#include "level/ILevelBuildStore.h"
#include "level/templates/PrefabManager.h"
#include "level/runtime/HeadlessRecording.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "miners/MinerScript.h"
#include "screens/GameOverTipScript.h"
#include "screens/UIManager.h"

namespace {

// The one level of the run, as the store would give it.
class SingleLevelStore : public ILevelBuildStore {
public:
    explicit SingleLevelStore(std::optional<Level> row) : row_(std::move(row)) {}
    std::optional<Level> GetLevelForID(int id) override {
        return row_ && row_->id == id ? row_ : std::nullopt;
    }
    std::optional<Stage> GetStageForID(int) override { return std::nullopt; }
    std::optional<LevelStats> FindLevelStats(int) override { return std::nullopt; }
    std::optional<Solution> GetSolution(int) override { return std::nullopt; }

private:
    std::optional<Level> row_;
};

// As a finger would: a capsule from point to point, and the miners look
// for their way again once sand went.
void Dig(GameManager& game, const DigStroke& stroke) {
    bool removed = false;
    if (stroke.size() == 1) removed = game.cutter().CutRoundHoleAt(stroke[0], GameGlobals::cutRadius, false);
    for (std::size_t i = 1; i < stroke.size(); ++i)
        removed = game.cutter().CutRoundedLine(stroke[i - 1], stroke[i], GameGlobals::cutRadius, false) || removed;
    if (removed) game.MinersPlanPaths();
}

int DeadMiners(const GameManager& game) {
    int dead = 0;
    for (const auto& miner : game.minerList)
        if (miner && !miner->isMonster && !miner->IsAlive()) ++dead;
    return dead;
}

} // namespace

std::string LevelRunResult::ToJson() const {
    char text[256];
    std::snprintf(text, sizeof text,
                  "{\"result\":\"%s\",\"miners\":%d,\"exited\":%d,\"dead\":%d,\"coins\":%d,\"steps\":%lld,"
                  "\"game_seconds\":%.2f}",
                  result.c_str(), miners, exited, dead, coins, steps, game_seconds);
    return text;
}

bool HeadlessLevelRun::ParseStroke(const std::string& text, DigStroke& stroke) {
    std::istringstream in(text);
    std::string point;
    stroke.clear();
    while (in >> point) {
        float x = 0.0f, y = 0.0f;
        char comma = 0, rest = 0;
        if (std::sscanf(point.c_str(), "%f%c%f%c", &x, &comma, &y, &rest) != 3 || comma != ',') return false;
        // Far outside any cave a stroke would only cost time and memory.
        constexpr float kLimit = LevelDataValidator::MaxCoordinate;
        if (!(std::abs(x) <= kLimit && std::abs(y) <= kLimit) || stroke.size() >= kMaxStrokePoints) return false;
        stroke.emplace_back(x, y);
    }
    return !stroke.empty();
}

LevelRunResult HeadlessLevelRun::Run(const LevelFileReader::Content& level, const std::vector<DigStroke>& digs,
                                     double seconds, HeadlessRecording* recording) {
    engine::Engine engine;
    engine::GameObject* root = engine.scene().CreateObject("Game");
    root->AddComponent<PrefabManager>();
    GameManager* game = root->AddComponent<GameManager>();
    SingleLevelStore store(level.row);
    game->store = &store;
    game->levelData = level.data;
    GameOverTipScript::instance().SetActive(false);

    UIManager::state = GameState::loading;
    UIManager::StateDidChange(GameState::gameView);
    // The build spans frames; zero-length ones run no physics step.
    for (int i = 0; i < 4; ++i) engine.Frame(0.0f);
    if (recording) recording->Begin(*game);
    for (const DigStroke& stroke : digs) {
        if (recording) recording->StrokeBegan(stroke);
        Dig(*game, stroke);
        if (recording) recording->StrokeEnded();
    }

    LevelRunResult out;
    out.miners = game->totalMiners;
    const float step = engine::Time::fixedDeltaTime();
    const auto maxSteps = static_cast<long long>(std::llround(seconds / step));
    for (long long s = 0; s < maxSteps; ++s) {
        engine.Frame(step);
        // A recording ends with the last exit instead of the completed level.
        if (UIManager::state == GameState::levelCompletedView || (recording && recording->Recorded())) out.result = "won";
        else if (UIManager::state == GameState::gameOverView || GameOverTipScript::instance().active) out.result = "lost";
        if (out.result != "running") break;
    }
    out.exited = game->totalMiners - game->minersLeft;
    out.dead = DeadMiners(*game);
    out.coins = game->coinsPickedUp;
    out.steps = engine::Time::fixedStepCount();
    out.game_seconds = static_cast<double>(out.steps) * step;
    UIManager::state = GameState::loading;
    return out;
}
