/*
 * Sets up a scene around one level, waits for the build, feeds in the strokes and decides when the
 * run is over. Build must come first, then BeforeFrame ahead of each engine frame with Done asked
 * in between, and Result at the end. Until the level is ready BeforeFrame only counts frames; the
 * first ready frame starts the run, once.
 */
#include "level/runtime/LevelFileRun.h"

#include <cmath>

#include "core/camera/ScreenMapping.h"
#include "core/theme/ThemeCatalogue.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIEventSystem.h"
#include "level/GameManager.h"
#include "level/runtime/HeadlessRecording.h"
#include "level/startup/CaveBackdrop.h"
#include "level/templates/PrefabManager.h"
#include "screens/GameOverTipScript.h"
#include "screens/GameView.h"
#include "screens/UIManager.h"

// The level is held by reference and must outlive the run. The store and the strokes read the
// options after they were moved in, which relies on options_ being declared before them.
LevelFileRun::LevelFileRun(const LevelFileReader::Content& level, Options options) :
    level_(level), options_(std::move(options)), store_(level.row, options_.stages), strokes_(options_.digs) {}

void LevelFileRun::Build(engine::Scene& scene) {
    CaveBackdrop::Build(scene);
    engine::GameObject* root = scene.CreateObject("GameManager");
    root->AddComponent<PrefabManager>();
    game_ = root->AddComponent<GameManager>();
    game_->store = &store_;
    game_->levelData = level_.data;
    game_->textureConfig = CaveBackdrop::Textures();
    game_->themePack = ThemeCatalogue::Shipped();
    // A screen without height leaves the ratio at its default and avoids a division by zero.
    const glm::vec2 screen = scene.engine().input().screenSize;
    if (screen.y > 0.0f) game_->screenRatio = screen.x / screen.y;
    // The in-level display, so touches on its controls are not strokes.
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::UIEventSystem>();
    scene.CreateObject("GameView", canvas)->AddComponent<GameView>();
    UIManager::state = GameState::loading;
    UIManager::StateDidChange(GameState::gameView);
}

bool LevelFileRun::Ready() const {
    return game_ && game_->levelObjectsCreated && !game_->buildRunning && UIManager::state == GameState::gameView;
}

void LevelFileRun::BeforeFrame(engine::Engine& engine) {
    if (started_) return;
    if (!Ready()) {
        ++framesWaited_;
        return;
    }
    started_ = true;
    const float step = engine.time().fixedDeltaTime;
    // Rounded because the float step is inexact: 120 seconds at a step of 0.02, for example, gives
    // 6000 steps.
    stepLimit_ = std::llround(options_.seconds / static_cast<double>(step));
    game_->stepLimit = stepLimit_;
    // The recording begins before the strokes are queued, so it is in place when the first touch
    // arrives.
    if (options_.recording) options_.recording->Begin(*game_);
    const ScreenMapping mapping(engine::Camera::FindMain(engine.scene()));
    engine.input().QueueStepTouches(strokes_.ToScreen(mapping));
}

// Without a built game the run is over at once; otherwise waiting ends on the 601st frame that is
// not ready.
bool LevelFileRun::Done() const {
    // A level that never stands (a broken file) still ends the run.
    if (!started_) return !game_ || framesWaited_ > maxBuildFrames;
    if (game_->outcome) return true;
    if (options_.recording && options_.recording->Recorded()) return true;
    return game_->LevelSteps() >= stepLimit_;
}

LevelRunResult LevelFileRun::Result() const {
    if (!game_) return {};
    LevelRunResult out = game_->CurrentOutcome();
    // A finished recording can end the run before the game has an outcome, so "running" is turned
    // into a win here.
    if (out.result == "running" && options_.recording && options_.recording->Recorded()) out.result = "won";
    return out;
}
