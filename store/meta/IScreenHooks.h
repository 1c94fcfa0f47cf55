#pragma once

// The screen calls the store makes after it changed the player's data.
class IScreenHooks {
public:
    virtual ~IScreenHooks() = default;
    virtual void UpdateSolutionsWallet(int solutions, bool unlocked) = 0;
    virtual void ShowGameplayUpdatePopup() = 0;
    virtual void UpdateButtonsLockStatus() = 0;
};
