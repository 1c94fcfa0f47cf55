#pragma once
#include "screens/ViewScript.h"

namespace engine::ui {
class Text;
}

// A short message laid over whatever screen shows, for as long as the screen
// manager's message lasts (UIManager::ShowMessage).
class MessageToast : public ViewScript {
protected:
    void BuildWidgets(engine::GameObject& into) override;
    void Update() override;

private:
    engine::ui::Text* text_ = nullptr;
};
