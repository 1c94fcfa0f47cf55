#pragma once

class DeferredRockBreaks;
class FlamableScript;
class GameManager;
class SolutionPlayback;

// Carries out one entry of a played frame on the level's objects. An entry
// whose index matches no object does nothing.
class PlaybackEntryPlayer {
public:
    PlaybackEntryPlayer(GameManager& game, DeferredRockBreaks& breaks) : game_(game), breaks_(breaks) {}

    void Play(const SolutionPlayback& entry);
    // The fire of the miner or prop an entry names; none when nothing matches.
    FlamableScript* GetFlamable(const SolutionPlayback& entry) const;

private:
    void Explode(int index);
    void Bump(int index);
    void Exit(int index);
    void CollectBreaks(const SolutionPlayback& entry);
    void Fire(const SolutionPlayback& entry);

    GameManager& game_;
    DeferredRockBreaks& breaks_;
};
