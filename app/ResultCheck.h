#pragma once
#include <string>
#include <vector>

namespace engine {
class Engine;
}

// Plays the shown level to a result for screenshot runs: the miners reach
// the exit with some coins picked up (the level-complete screen) or one of
// them falls to its death (the game-over screen). Once that screen is up its
// layout is checked as the in-level display's is (LayoutCheck).
class ResultCheck {
public:
    enum class Result { won, lost };

    // Frames the shown level settles before the result; frames the result
    // screen settles (its fades and counts) before the check.
    static constexpr int settleFrames = 3;
    static constexpr int screenFrames = 90;
    static constexpr int coinsCollected = 12;

    explicit ResultCheck(Result result) : result_(result) {}

    // Runs each frame before the engine's.
    void Feed(engine::Engine& engine);
    bool checked() const { return checked_; }
    const std::vector<std::string>& failures() const { return failures_; }
    const std::string& summary() const { return summary_; }

private:
    void Decide();

    Result result_;
    int frames_ = 0;
    bool decided_ = false;
    bool checked_ = false;
    std::vector<std::string> failures_;
    std::string summary_;
};
