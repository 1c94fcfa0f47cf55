#pragma once
#include <functional>
#include <string>

#include "screens/ViewScript.h"

namespace engine::ui {
class Text;
}

// The tutorial's speech bubble over a dimmed screen; a tap anywhere closes it.
class TutorialDialogView : public ViewScript {
public:
    // Its canvas's order: above the other screens.
    static constexpr int sortingOrder = 20;

    std::string textToDisplay;

    void SetupDialog(const std::string& text, std::function<void()> callback);
    void ShowTutorialDialog();
    void closeDialog();

protected:
    void BuildWidgets(engine::GameObject& into) override;

private:
    engine::ui::Text* tutorialTextbox_ = nullptr;
    std::function<void()> closeCallback_;
};
