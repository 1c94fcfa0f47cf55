#pragma once
#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "screens/ViewScript.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

// The tutorial's full-screen panel: it dims the screen, types its line into
// the speech bubble and closes on a tap. Without a line only the focused
// element's button (or the caller) closes it.
class TutorialDialogView : public ViewScript {
public:
    // Its canvas's order: above the other screens.
    static constexpr int sortingOrder = 20;

    engine::ui::Text* tutorialTextbox = nullptr;
    engine::GameObject* tutorialDialog = nullptr;
    // Any line takes this long to type out.
    float textTransitionTime = 1.5f;
    engine::ui::Button* outsideRegionButton = nullptr;
    engine::Ref<engine::ui::Button> focusedObjectButton;
    std::string textToDisplay;

    void SetupDialog(const std::string& text, std::function<void()> callback, engine::ui::Button* focusedObj = nullptr);
    void ShowTutorialDialog();
    void closeDialog();
    // Hides the panel without calling back: the tutorial ended another way.
    void Dismiss();
    // Stretches the panel over its parent.
    void ResetPanel();

protected:
    void BuildWidgets(engine::GameObject& into) override;

private:
    engine::Routine displayTextOverTime(float seconds);
    void Unwire();

    std::function<void()> closeCallback;
    bool tapCloses_ = false;
    engine::Event<>::Token focusedToken_{};
    engine::RoutineHandle typing_{};
};
