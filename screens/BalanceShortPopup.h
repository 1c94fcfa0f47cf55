#pragma once
#include <string>

#include "screens/ViewScript.h"

struct PopupFrame;

// What the not-enough-coins and not-enough-stars popups share: a picture
// of what is missing, a line saying so, a close button, and the screen
// event of their showing.
class BalanceShortPopup : public ViewScript {
public:
    void Show() override;
    void OnCloseClicked() { Hide(); }

protected:
    struct Looks {
        const char* name;
        const char* title;
        const char* body;
        const char* illustration; // a resource path
        const char* screenEvent;
    };
    explicit BalanceShortPopup(Looks looks) : looks_(looks) {}
    void BuildWidgets(engine::GameObject& into) override;
    // The bottom row's buttons, under the picture and the text.
    virtual void AddButtons(const PopupFrame& frame) = 0;

private:
    Looks looks_;
};
