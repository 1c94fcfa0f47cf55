/*
 * Feeds closed interstitials to a counter and checks when it offers ad removal.
 */
#include <gtest/gtest.h>

#include "level/runtime/NoAdsOfferCounter.h"

TEST(NoAdsOffer, FifthWatchedInterstitialOffersThenAtTen) {
    NoAdsOfferCounter counter;
    std::vector<int> offeredAt;
    for (int ad = 1; ad <= 12; ++ad)
        if (counter.InterstitialClosed(3.0, false)) offeredAt.push_back(counter.shownAds);
    // The offer itself counts one more: 5 -> 6, then the next at 10.
    EXPECT_EQ(offeredAt, (std::vector<int>{6, 11}));
    // The ninth advert raises the count from 9 to 10, and its offer makes that 11. Three more
    // leave it at 14, short of 20.
    EXPECT_EQ(counter.nextPoputAfterShownAds, 20);
}

TEST(NoAdsOffer, ShortAdvertsAndOwnersAreNeverOffered) {
    NoAdsOfferCounter counter;
    counter.shownAds = 4;
    EXPECT_FALSE(counter.InterstitialClosed(1.5, false));
    EXPECT_EQ(counter.shownAds, 4);
    EXPECT_FALSE(counter.InterstitialClosed(2.0, false)) << "exactly 2 seconds does not count";
    // An owner's advert still counts, 4 to 5, but brings no offer.
    EXPECT_FALSE(counter.InterstitialClosed(3.0, true));
    EXPECT_EQ(counter.shownAds, 5);
    // A threshold of zero switches offers off.
    counter.nextPoputAfterShownAds = 0;
    EXPECT_FALSE(counter.InterstitialClosed(3.0, false));
}
