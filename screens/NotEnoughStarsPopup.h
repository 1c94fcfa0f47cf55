#pragma once
#include "screens/BalanceShortPopup.h"

// Opened when a floor costs more stars than the player has: stars come
// from first completions, so it only says so.
class NotEnoughStarsPopup : public BalanceShortPopup {
public:
    static inline NotEnoughStarsPopup* instance = nullptr;

    NotEnoughStarsPopup();
    // Shows the popup when the screens have one; false otherwise.
    static bool Open();

protected:
    void Awake() override;
    void OnDestroy() override;
    void AddButtons(const PopupFrame& frame) override;
};
