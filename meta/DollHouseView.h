#pragma once

// The doll-house screen; only what the level build and play read so far.
class DollHouseView {
public:
    static inline DollHouseView* instance = nullptr;

    bool isActive = false;
    int ladders = 0;
    float swipeAmount = 0.0f;
    int doneSortingCalls = 0;

    static bool IsActive() { return instance && instance->isActive; }
    // Called by the level build once every room has sorted its furniture.
    void DoneSorting() { ++doneSortingCalls; }
};
