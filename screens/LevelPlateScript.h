#pragma once
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
} // namespace engine::ui

// The plate with the level's name and difficulty shown as a level opens:
// it fades in, stays a moment and fades out, or goes at the first touch.
class LevelPlateScript : public engine::Component {
public:
    engine::ui::Text* levelLabel = nullptr;
    engine::ui::Text* difficultyLabel = nullptr;
    engine::ui::Image* difficultyImage = nullptr;
    // One colour per difficulty 1 to 4 (the plate's drawn "sprites").
    std::vector<glm::vec4> sprites;
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    bool isShowing = false;

    void Show(const std::string& levelText, int difficulty);
    void Hide(float duration);
    // The localised "DIFFICULTY: EASY" line; empty for a difficulty outside 1 to 4.
    static std::string DifficultyText(int difficulty);

protected:
    void Awake() override;

private:
    engine::Routine ShowPlate_CR();
    engine::Routine HidePlate_CR(float duration);
};
