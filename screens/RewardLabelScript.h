#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine::ui {
class RectTransform;
class Text;
} // namespace engine::ui
class AudioSource;

// The "+1" that rises from a pickup: it starts over the picked-up object,
// climbs 200 units in 2 seconds, fades in its last fifth and goes.
class RewardLabelScript : public engine::Component {
public:
    static constexpr float rise = 200.0f;
    static constexpr float duration = 2.0f;

    AudioSource* audioSource = nullptr;
    engine::ui::Text* scoreLabel = nullptr;
    engine::ui::RectTransform* rTRN = nullptr;
    glm::vec3 startPos{0.0f}, endPos{0.0f}, currentPos{0.0f};
    float moveUiDistance = 0.0f;

    // `targetPos` in the world; `parentTransform` a widget filling its canvas.
    void Init(glm::vec3 targetPos, const std::string& rewardText, engine::ui::RectTransform& parentTransform);
    void ShowReward();

protected:
    void LateUpdate() override;

private:
    void KeepInside();
    engine::Routine ShowReward_CR();
};
