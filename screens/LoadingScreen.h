#pragma once
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "screens/ViewScript.h"

namespace engine::ui {
class Text;
}

// The screen over the start-up: the game's name and one line saying what
// is being prepared.
class LoadingScreen : public ViewScript {
public:
    static inline LoadingScreen* Instance = nullptr;

    float rotateSpeed = 30.0f;
    // The spinner, turned by its LoadingCircle.
    engine::GameObject* progressRing = nullptr;
    glm::vec3 rotationEuler{0.0f};

    void SetInformation(std::string_view info);
    const std::string& Information() const;
    void Show() override;
    void Hide() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void BuildWidgets(engine::GameObject& into) override;

private:
    engine::ui::Text* _information = nullptr;
};
