#pragma once
#include <functional>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class CanvasGroup;
class Image;
class Shadow;
class Text;
} // namespace engine::ui
class LocalDB;
class ProgressLevelScript;

// The stage's progress over the level: the stage's number, a bar filled to
// the levels done with a marker between each two levels, and the next
// stage's number. Built for each level shown; seen when the result comes.
class StageProgressScript : public engine::Component {
public:
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    engine::ui::Image* progressImage = nullptr;
    engine::ui::Image* stageImage = nullptr;
    engine::ui::Image* nextStageImage = nullptr;
    engine::ui::Shadow* stageShadow = nullptr;
    engine::ui::Shadow* nextStageShadow = nullptr;
    engine::ui::Text* stageLabel = nullptr;
    engine::ui::Text* nextStageLabel = nullptr;
    engine::Animator* nextStageAnimator = nullptr;
    glm::vec4 stageColor{1.0f}, nextStageColor{1.0f}, stageLabelColor{1.0f}, nextStageLabelColor{1.0f},
        stageShadowColor{0.0f, 0.0f, 0.0f, 0.5f}, nextStageShadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    // Makes a marker under the given parent (the bar).
    std::function<ProgressLevelScript*(engine::GameObject& bar)> levelTemplate;
    std::vector<ProgressLevelScript*> levels;
    int stageIndex = 0;
    int levelIndex = 0;
    int levelCount = 0;
    bool isShowing = false;

    // For the current level of the store's player.
    void Show(LocalDB& db, int level_id);
    void HideNow();
    void Hide(float duration);
    void LevelDone(bool firstTime);
    void PopSolvedLevel();

private:
    void SetAlpha(float alpha);
    void ColourNextStage(bool reached);
    bool onLastLevel() const { return levelIndex >= levelCount; }
    engine::Routine Hide_CR(float duration);
    engine::Routine StageProgress_CR();
};
