/*
 * Fades a level's name and difficulty in and out by driving one canvas group's alpha from two
 * coroutines. Show fills in the text and starts the timed sequence, while Hide replaces that
 * sequence with a fade from the current alpha. Both stop the named coroutines first, so two fades
 * don't write alpha in the same period.
 */
#include "screens/LevelPlateScript.h"

#include "core/LocalizationManager.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LevelPlateScript::Awake() {
    if (canvasGroup) {
        canvasGroup->alpha = 0.0f;
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
}

std::string LevelPlateScript::DifficultyText(int difficulty) {
    static const char* const kNames[] = {"EASY", "MEDIUM", "HARD", "INSANE"};
    // Keeps the index below within kNames: difficulty 3 reads kNames[2], "HARD".
    if (difficulty < 1 || difficulty > 4) return "";
    std::string prefix = LocalizationManager::GetLocalizedValue("DIFFICULTY: ", "DIFFICULTY: ");
    // A translation may lack the trailing space, which would run the prefix into the name.
    if (prefix.empty() || prefix.back() != ' ') prefix += ' ';
    const char* name = kNames[difficulty - 1];
    return prefix + LocalizationManager::GetLocalizedValue(name, name);
}

void LevelPlateScript::Show(const std::string& levelText, int difficulty) {
    if (levelLabel) levelLabel->text = levelText;
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    if (difficultyLabel) difficultyLabel->text = DifficultyText(difficulty);
    // With no colour for this difficulty, the image keeps its previous one.
    if (difficultyImage && difficulty >= 1 && static_cast<std::size_t>(difficulty) <= sprites.size())
        difficultyImage->color = sprites[static_cast<std::size_t>(difficulty - 1)];
    StopCoroutine("ShowPlate_CR");
    StopCoroutine("HidePlate_CR");
    // The plate shows itself: left transparent, it would never be seen.
    if (!isActiveAndEnabled() || !canvasGroup) return;
    // Set before the opening delay, so Hide can also cancel a plate that is still transparent.
    isShowing = true;
    StartCoroutine(ShowPlate_CR(), "ShowPlate_CR");
}

engine::Routine LevelPlateScript::ShowPlate_CR() {
    co_await engine::WaitForSeconds{0.5f};
    for (float t = 0.0f; t < 0.3f; t += engine::Time::deltaTime()) {
        canvasGroup->alpha = t / 0.3f;
        co_await engine::NextFrame{};
    }
    // The loop ends before writing full alpha, so it is set here.
    canvasGroup->alpha = 1.0f;
    co_await engine::WaitForSecondsRealtime{0.9f};
    for (float t = 0.0f; t < 0.8f; t += engine::Time::deltaTime()) {
        canvasGroup->alpha = 1.0f - t / 0.8f;
        co_await engine::NextFrame{};
    }
    canvasGroup->alpha = 0.0f;
    isShowing = false;
}

void LevelPlateScript::Hide(float duration) {
    if (!isShowing || !isActiveAndEnabled() || !canvasGroup) return;
    StopCoroutine("ShowPlate_CR");
    StopCoroutine("HidePlate_CR");
    StartCoroutine(HidePlate_CR(duration), "HidePlate_CR");
    // Cleared at once, so a repeated Hide doesn't restart the fade.
    isShowing = false;
}

engine::Routine LevelPlateScript::HidePlate_CR(float duration) {
    // Starting from the current alpha avoids a jump: from 0.5, halfway through gives 0.25. A zero
    // duration skips the loop and its division.
    const float from = canvasGroup->alpha;
    for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
        canvasGroup->alpha = from * (1.0f - t / duration);
        co_await engine::NextFrame{};
    }
    canvasGroup->alpha = 0.0f;
}
