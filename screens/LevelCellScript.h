#pragma once
#include <functional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

// One level's cell on a stage page: its number, whether it is locked, open
// (the player's current level stands out), solved, and whether all its
// coins were collected. A tap on an open cell starts the level.
class LevelCellScript : public engine::Component {
public:
    enum class Status { Lock, Play, Check };

    int level_id = 0;
    engine::ui::Text* levelLabel = nullptr;
    engine::ui::Image* buttonImage = nullptr;
    // The status picture: a glyph for play and check, a padlock for locked.
    engine::ui::Text* statusImage = nullptr;
    engine::GameObject* lockImage = nullptr;
    engine::GameObject* currentImage = nullptr;
    engine::ui::Text* starStatusImage = nullptr;
    engine::GameObject* coinStatusImage = nullptr;
    engine::ui::Button* button = nullptr;

    bool allCoinsCollected = false;
    bool unlocked = false;
    bool solved = false;
    Status status = Status::Lock;

    static constexpr glm::vec4 solvedColor{0.36f, 0.72f, 0.22f, 1.0f};
    static constexpr glm::vec4 skippedColor{0.93f, 0.55f, 0.16f, 1.0f};
    static constexpr glm::vec4 lockedColor{0.38f, 0.33f, 0.30f, 1.0f};
    static constexpr glm::vec4 currentColor{1.0f, 0.80f, 0.18f, 1.0f};
    static constexpr glm::vec4 starCollectedColor{1.0f, 0.86f, 0.25f, 1.0f};
    static constexpr glm::vec4 starNotCollectedColor{0.0f, 0.0f, 0.0f, 0.35f};

    // What the cell asks when it is set or tapped: the player's current
    // level, and what a tap does (set by its page).
    std::function<int()> currentLevel;
    std::function<void(LevelCellScript&)> onTapped;

    // Builds the cell's widgets under `parent`; the cell is the returned component.
    static LevelCellScript& Build(engine::GameObject& parent, float size);

    void Setup(int levelId, const std::string& title, bool isUnlocked, bool isSolved, bool areAllCoinsCollected);
    void UpdateCell(bool isUnlocked, bool isSolved, bool allCoins);
    void Show(int waitIndex);
    void ShowNow();
    void Hide(int waitIndex);
    void HideNow();
    void LevelCellButtonTapped();
    bool IsCurrent() const;

protected:
    void OnDestroy() override;

private:
    engine::Routine ScaleTo(float to, float duration, float wait);
    void SetScale(float s);
    void StopRoutines();
};
