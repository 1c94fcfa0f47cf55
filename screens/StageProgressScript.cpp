/*
 * Fills a progress bar for one stage and lights its markers as levels are solved. Show rebuilds
 * the markers and stores the level's index and the stage's level count, which LevelDone and the
 * coroutine read later, so it has to run first. LevelDone either jumps the bar forward or animates
 * it in a coroutine, and both ways end in PopSolvedLevel. Hide and HideNow act only while
 * isShowing is set, which Show does.
 */
#include "screens/StageProgressScript.h"

#include <string>

#include "core/GJLerp.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "screens/ProgressLevelScript.h"
#include "store/LocalDB.h"

void StageProgressScript::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

// When reached, the next stage's number takes the current stage's colours, so both ends of the bar
// match.
void StageProgressScript::ColourNextStage(bool reached) {
    if (nextStageLabel) nextStageLabel->color = reached ? stageLabelColor : nextStageLabelColor;
    if (nextStageImage) nextStageImage->color = reached ? stageColor : nextStageColor;
    if (nextStageShadow) nextStageShadow->effectColor = reached ? stageShadowColor : nextStageShadowColor;
}

void StageProgressScript::Show(LocalDB& db, int level_id) {
    for (ProgressLevelScript* marker : levels) scene().Destroy(&marker->gameObject());
    levels.clear();
    if (stageLabel) stageLabel->color = stageLabelColor;
    if (stageImage) stageImage->color = stageColor;
    if (stageShadow) stageShadow->effectColor = stageShadowColor;
    ColourNextStage(false);
    const std::optional<Level> level = db.GetLevelForID(level_id);
    // A level the store cannot find leaves levelCount at 0: the bar stays empty, no markers are
    // made and LevelDone stops early.
    stageIndex = level ? db.GetStageIndex(level->stage_id) : 0;
    levelIndex = db.GetIndexOfLevel(level_id);
    levelCount = level ? db.GetLevelCount(level->stage_id) : 0;
    if (stageLabel) stageLabel->text = std::to_string(stageIndex + 1);
    if (nextStageLabel) nextStageLabel->text = std::to_string(stageIndex + 2);
    // levelIndex counts from 1 and the current level is not done yet, so level 3 of 5 fills 2 / 5
    // = 0.4.
    if (progressImage)
        progressImage->fillAmount = levelCount > 0 ? static_cast<float>(levelIndex - 1) / levelCount : 0.0f;
    isShowing = true;
    SetAlpha(1.0f);
    // The last level gets no marker, as its end is the next stage's number. With 5 levels and
    // level 3 current, markers stand at 0.2, 0.4, 0.6 and 0.8; the first two are passed as solved,
    // the third as current.
    if (levelTemplate && progressImage)
        for (int i = 0; i + 1 < levelCount; ++i)
            if (ProgressLevelScript* marker = levelTemplate(progressImage->gameObject())) {
                marker->Init(static_cast<float>(i + 1) / levelCount, i < levelIndex - 1, levelIndex == i + 1);
                levels.push_back(marker);
            }
    // Takes the animator out of the "Solved" state that an earlier PopSolvedLevel may have left it
    // in.
    if (nextStageAnimator) nextStageAnimator->Play("Idle");
}

void StageProgressScript::HideNow() {
    if (!isShowing) return;
    SetAlpha(0.0f);
    isShowing = false;
}

// isShowing drops at once, not when the fade ends, so a second Hide or a HideNow during the fade
// does nothing.
void StageProgressScript::Hide(float duration) {
    if (!isShowing || !isActiveAndEnabled()) return;
    StopCoroutine("Hide_CR");
    StartCoroutine(Hide_CR(duration), "Hide_CR");
    isShowing = false;
}

engine::Routine StageProgressScript::Hide_CR(float duration) {
    // A duration of zero skips the loop, and with it the division; the alpha is then set straight
    // to 0.
    for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
        SetAlpha(1.0f - t / duration);
        co_await engine::NextFrame{};
    }
    SetAlpha(0.0f);
}

void StageProgressScript::LevelDone(bool firstTime) {
    SetAlpha(1.0f);
    if (levelCount <= 0) return;
    // A repeated win skips the animation: level 3 of 5 jumps to 0.6, and the pop follows 0.7
    // seconds later.
    if (!firstTime) {
        if (progressImage) progressImage->fillAmount = static_cast<float>(levelIndex) / levelCount;
        if (onLastLevel())
            ColourNextStage(true);
        else if (levelIndex >= 1 && levelIndex <= static_cast<int>(levels.size()))
            levels[levelIndex - 1]->Solve();
        Invoke("PopSolvedLevel", 0.7f, [this] { PopSolvedLevel(); });
        return;
    }
    if (isActiveAndEnabled()) StartCoroutine(StageProgress_CR(), "StageProgress_CR");
}

// Takes about 1.2 seconds for a level with a marker: a 0.2 second wait, 0.5 for the bar, 0.5 for
// the marker, then the pop.
engine::Routine StageProgressScript::StageProgress_CR() {
    co_await engine::WaitForSeconds{0.2f};
    const float from = static_cast<float>(levelIndex - 1) / levelCount,
                to = static_cast<float>(levelIndex) / levelCount;
    for (float t = 0.0f; t < 0.5f; t += engine::Time::deltaTime()) {
        if (progressImage) progressImage->fillAmount = GJLerp::EaseInCubic(from, to, t, 0.5f);
        co_await engine::NextFrame{};
    }
    // The loop's last frame falls short of 0.5 seconds, so the exact end value is set here.
    if (progressImage) progressImage->fillAmount = to;
    if (!onLastLevel() && levelIndex >= 1 && levelIndex <= static_cast<int>(levels.size())) {
        engine::ui::Image* marker = levels[levelIndex - 1]->image;
        for (float t = 0.0f; t < 0.5f && marker; t += engine::Time::deltaTime()) {
            marker->fillAmount = GJLerp::EaseInOutCubic(0.0f, 1.0f, t, 0.5f);
            co_await engine::NextFrame{};
        }
    }
    PopSolvedLevel();
}

void StageProgressScript::PopSolvedLevel() {
    if (!onLastLevel()) {
        if (levelIndex >= 1 && levelIndex <= static_cast<int>(levels.size())) levels[levelIndex - 1]->Solve();
        return;
    }
    ColourNextStage(true);
    if (nextStageAnimator) nextStageAnimator->Play("Solved");
}
