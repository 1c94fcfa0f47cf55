#pragma once
#include <string>
#include <string_view>

#include "screens/ViewScript.h"

namespace engine {
class TextRenderer;
}

// The screen over the start-up: the game's name and one line saying what
// is being prepared.
class LoadingScreen : public ViewScript {
public:
    static inline LoadingScreen* Instance = nullptr;

    void SetInformation(std::string_view info);
    const std::string& Information() const;
    void Show() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void BuildWidgets(engine::GameObject& into) override;

private:
    engine::TextRenderer* _information = nullptr;
};
