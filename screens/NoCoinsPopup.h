#pragma once
#include <functional>

#include "screens/BalanceShortPopup.h"

// Opened when a purchase costs more coins than the player has; its OK
// button leads to the shop, over the current screen.
class NoCoinsPopup : public BalanceShortPopup {
public:
    static inline NoCoinsPopup* instance = nullptr;
    // Shows the shop without a change of the screen state; set by the shop.
    static inline std::function<void()> showShop;

    NoCoinsPopup();
    void OnOkClicked();
    // Shows the popup when the screens have one; false otherwise.
    static bool Open();

protected:
    void Awake() override;
    void OnDestroy() override;
    void AddButtons(const PopupFrame& frame) override;
};
