/*
 * Registers itself in a static pointer on Awake so that Open can reach it, and passes its button's
 * tap on to the showShop hook, which may be unset.
 */
#include "screens/NoCoinsPopup.h"

#include "core/Logger.h"
#include "screens/widgets/PopupFrame.h"
#include "screens/widgets/UIPalette.h"

NoCoinsPopup::NoCoinsPopup() :
    BalanceShortPopup({"NoCoinsPopup", "Not enough coins", "You need more coins for this. Get some in the shop!",
                       "Illustrations/Coins", "no_coins"}) {}

void NoCoinsPopup::Awake() {
    if (!instance) instance = this;
    ViewScript::Awake();
}

void NoCoinsPopup::OnDestroy() {
    // Only the registered popup clears the pointer, so a second copy going away leaves the first
    // one reachable.
    if (instance == this) instance = nullptr;
}

void NoCoinsPopup::AddButtons(const PopupFrame& frame) {
    frame.AddButton("OkButton", "Shop", UIPalette::button, [this] { OnOkClicked(); });
}

void NoCoinsPopup::OnOkClicked() {
    Hide();
    if (showShop)
        showShop();
    else
        Logger::Log("NoCoinsPopup: no shop to show");
}

bool NoCoinsPopup::Open() {
    if (!instance) return false;
    instance->Show();
    return true;
}
