#pragma once
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "core/TutHand.h"
#include "engine/Component.h"

namespace engine {
class Animator;
class MeshRenderer;
} // namespace engine

// The animated hand over the level: it walks a recorded finger path on the
// guided first level and, with the staff option, follows the finger. Its
// animator holds the state ("Hidden", "hand", "pickaxe", "shovel") and the
// bool "Pressed"; a pressed hand looks a little smaller and darker.
class TutorialHand : public engine::Component {
public:
    static constexpr std::string_view Hidden = "Hidden";
    static constexpr std::string_view HandState = "hand";
    static constexpr std::string_view Pickaxe = "pickaxe";
    static constexpr std::string_view Shovel = "shovel";
    static constexpr std::string_view PressedParameter = "Pressed";
    static constexpr float pressedScale = 0.88f;
    static constexpr float pressedShade = 0.75f;
    // Where the hand waits out of sight while it is not walking.
    static constexpr glm::vec3 away{-1000.0f, -1000.0f, 0.0f};

    // The state the staff option names; Hidden for off.
    static std::string_view StateFor(TutHand option);

    void Play(std::string_view state);
    void SetPressed(bool pressed);
    // "Hidden" with "Pressed" off.
    void Hide();
    void MoveTo(glm::vec3 position);

    const std::string& State() const;
    bool Pressed() const;
    bool Visible() const;
    glm::vec3 Position() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Animator* animator_ = nullptr;
    engine::MeshRenderer* renderer_ = nullptr;
};
