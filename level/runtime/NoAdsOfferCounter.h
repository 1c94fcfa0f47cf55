#pragma once

// Counts the interstitials that were really watched and says when the
// no-adverts offer is due: at `nextPoputAfterShownAds` of them, then at
// twice as many each time it was shown.
class NoAdsOfferCounter {
public:
    // Shorter adverts were closed at once and do not count.
    static constexpr double minimumSeconds = 2.0;

    int shownAds = 0;
    int nextPoputAfterShownAds = 5;

    // True when the offer should be shown now (the counter has moved on).
    bool InterstitialClosed(double seconds, bool ownsNoAds);
    // Whether the advert counted at all.
    static bool Counts(double seconds) { return seconds > minimumSeconds; }
};
