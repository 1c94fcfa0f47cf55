#pragma once
#include <string>

// The in-level display; what the level flows call on it so far. The
// restart button's animation state is kept here as a name.
class GameView {
public:
    static GameView& instance();

    bool active = false;
    bool canShowInterstitial = false;
    std::string restartButtonAnimation = "Idle";
    int skipButtonRefreshes = 0;
    int interstitialIconChecks = 0;
    int solutionFtueShown = 0;

    void RefreshSkipButton() { ++skipButtonRefreshes; }
    void CheckInterstitialAdIcon() { ++interstitialIconChecks; }
    void DisplaySolutionFtue() { ++solutionFtueShown; }
    void PlayRestartButton(const std::string& state) { restartButtonAnimation = state; }
    // A new session (tests).
    void Reset() { *this = GameView(); }
};
