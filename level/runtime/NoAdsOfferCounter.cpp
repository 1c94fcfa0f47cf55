/*
 * With the default of 5, the fifth counted advert brings the offer, shownAds becomes 6 and the
 * next threshold is 10.
 */
#include "level/runtime/NoAdsOfferCounter.h"

bool NoAdsOfferCounter::InterstitialClosed(double seconds, bool ownsNoAds) {
    if (!Counts(seconds)) return false;
    ++shownAds;
    if (nextPoputAfterShownAds <= 0 || shownAds < nextPoputAfterShownAds || ownsNoAds) return false;
    ++shownAds;
    nextPoputAfterShownAds *= 2;
    return true;
}
