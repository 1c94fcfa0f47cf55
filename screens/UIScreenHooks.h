#pragma once
#include "store/meta/IScreenHooks.h"

// The store's screen calls, answered by the screen manager.
class UIScreenHooks : public IScreenHooks {
public:
    void UpdateSolutionsWallet(int solutions, bool unlocked) override;
    void ShowGameplayUpdatePopup() override;
    // The main menu refreshes its buttons itself when it shows.
    void UpdateButtonsLockStatus() override {}
};
