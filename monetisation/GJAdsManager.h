#pragma once
#include <string>

// The advert manager. Until the mediation client is wired in it only counts
// requests, so callers and tests can see what was asked for.
class GJAdsManager {
public:
    static GJAdsManager& Instance();

    double startShowInterstitialTime = 0.0;
    std::string currentAdSource;
    int interstitialRequests = 0;
    int rewardedRequests = 0;
    bool rewardedReady = false;
    bool IsInterstitialVisible = false;
    bool IsRVAdsVisible = false;
    int rewardedWatched = 0;
    int interstitialWatched = 0;
    std::string userId;

    int GetRewardedVideoWatchedCount() const { return rewardedWatched; }
    int GetInterstitialWatchedCount() const { return interstitialWatched; }

    void RequestInterstitial() { ++interstitialRequests; }
    void RequestRV() { ++rewardedRequests; }
    bool IsRewardedVideoAvailable() const { return rewardedReady; }
    // Clears the counters (tests and a new session).
    void Reset() { *this = GJAdsManager(); }
};
