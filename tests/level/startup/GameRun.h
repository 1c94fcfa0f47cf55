#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "level/GameManager.h"
#include "level/startup/GameScenes.h"
#include "level/startup/GameSession.h"
#include "screens/GameView.h"
#include "screens/LoadingScreen.h"
#include "screens/MainView.h"
#include "screens/TutorialManager.h"
#include "screens/UIManager.h"
#include "support/TestSupport.h"

// One start of the game without a window on a data folder: the real
// "Loader" and "Main" scenes, frames of a fixed 60th of a second.
class GameRun {
public:
    static constexpr float frame = 1.0f / 60.0f;

    explicit GameRun(const std::filesystem::path& dataFolder) : session(dataFolder) {
        UIManager::state = GameState::loading;
        GameScenes::Register(engine.scene(), session);
        engine.scene().LoadScene("Loader");
    }
    ~GameRun() { UIManager::state = GameState::loading; }

    // Runs frames until `done` or the limit; true when `done` was reached.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (LoadingScreen::Instance) texts.push_back(LoadingScreen::Instance->Information());
            engine.Frame(frame);
        }
        return done();
    }
    // A returning player starts on the main menu and taps "Play" there.
    bool RunUntilLevelShown() {
        return RunUntil([this] {
            if (UIManager::state == GameState::mainView && MenuShown()) Tap("Button Play");
            return UIManager::state == GameState::gameView && GameManager::instance &&
                   !GameManager::instance->buildRunning && GameManager::instance->levelData;
        });
    }
    bool MenuShown() {
        const auto* menu = MainView::instance;
        return menu && menu->isActive;
    }
    GameManager& game() const { return *GameManager::instance; }
    // Waits for the tutorial's dialog and taps it once per line; true when
    // it came and went.
    bool ReadTutorialDialog() {
        if (!RunUntil([] { return TutorialManager::IsDisplaying(); }, 60)) return false;
        for (int line = 0; line < 5 && TutorialManager::IsDisplaying(); ++line) Tap("Tutorial Dialog");
        return !TutorialManager::IsDisplaying();
    }

    // The shown object of that name; null when none shows.
    engine::GameObject* FindShown(const std::string& name) {
        for (engine::GameObject* o : engine.scene().AllObjects())
            if (o->name == name && o->activeInHierarchy()) return o;
        return nullptr;
    }
    // Where the shown widget of that name lies on the screen, in pixels.
    engine::ui::UIRect ScreenRect(const std::string& name) {
        engine::GameObject* widget = FindShown(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget ? widget->GetComponent<engine::ui::RectTransform>()->ScreenRect() : engine::ui::UIRect{};
    }
    // A tap, down in one frame and up in the next, on the named widget.
    void Tap(const std::string& buttonName) { Touch(ScreenRect(buttonName).center()); }
    void Touch(glm::vec2 at) {
        engine.input().SetTouches({{1, at, {0.0f, 0.0f}, engine::TouchPhase::Began}});
        engine.Frame(frame);
        engine.input().SetTouches({{1, at, {0.0f, 0.0f}, engine::TouchPhase::Ended}});
        engine.Frame(frame);
        engine.input().SetTouches({});
    }

    // Every loading text seen, one entry per frame.
    std::vector<std::string> texts;
    // Declared first: the engine's scenes borrow from it.
    GameSession session;
    engine::Engine engine;
};
