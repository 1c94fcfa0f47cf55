#pragma once

// The no-adverts offer; counted until the purchase screens land.
class NoAdsPopup {
public:
    static inline int shown = 0;
    static void Show() { ++shown; }
};
