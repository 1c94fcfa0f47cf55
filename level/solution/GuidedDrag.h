#pragma once

class GameManager;
class SolutionPlayer;

// The guided first level: the first level of the first stage plays its
// stored solution as a tutorial. It starts paused with the hand on the
// path, and the player's first touch sets it moving.
class GuidedDrag {
public:
    GuidedDrag(GameManager& game, SolutionPlayer& player) : game_(game), player_(player) {}

    // The first level of the first stage, as the store lists them.
    bool IsFirstLevel(int level_id) const;
    // The level set-up's part: the guided drag goes off, and on again on
    // the first level (outside the editor) when it has a stored solution.
    void SetupLevel(int level_id);
    // A touch on the level: the paused guided level starts moving.
    void ResumeOnTouch();
    // The guided level stands still until the player's first touch.
    bool WaitsForTouch() const;

private:
    GameManager& game_;
    SolutionPlayer& player_;
};
