#pragma once

class GameManager;
class ISolutionStore;
class SolutionDriver;

// The in-level solve button: replays the level's stored solution, paying
// one solution the first time unless the hint is free.
class HintFlow {
public:
    HintFlow(GameManager& game, SolutionDriver& driver) : game_(game), driver_(driver) {}

    void HintButtonTapped(bool free);

private:
    GameManager& game_;
    SolutionDriver& driver_;
};
