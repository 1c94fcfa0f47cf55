/*
 * Fills the shared short-balance popup with the star texts and gives it one button, tied to the
 * close handler. Open works through the static pointer set in Awake, so it returns false before
 * that.
 */
#include "screens/NotEnoughStarsPopup.h"

#include "screens/widgets/PopupFrame.h"
#include "screens/widgets/UIPalette.h"

NotEnoughStarsPopup::NotEnoughStarsPopup() :
    BalanceShortPopup({"NotEnoughStarsPopup", "Not enough stars",
                       "Solve new levels to earn stars: each level gives its stars the first time you solve it.",
                       "Illustrations/Stars", "no_stars"}) {}

void NotEnoughStarsPopup::Awake() {
    if (!instance) instance = this;
    ViewScript::Awake();
}

void NotEnoughStarsPopup::OnDestroy() {
    // A copy that was not the registered one must leave the pointer alone.
    if (instance == this) instance = nullptr;
}

void NotEnoughStarsPopup::AddButtons(const PopupFrame& frame) {
    frame.AddButton("OkButton", "OK", UIPalette::button, [this] { OnCloseClicked(); });
}

bool NotEnoughStarsPopup::Open() {
    if (!instance) return false;
    instance->Show();
    return true;
}
