#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "objects/BombFuse.h"
#include "objects/ObstacleScript.h"

namespace engine {
class Renderer;
}
class AudioSource;
class HapticManager;

// A bomb prop. It goes off when its fuse burns down (lit when a miner stops
// pushing it), when it hits something hard enough, or a short while after
// another bomb went off close by. All its timers count physics steps.
class BombScript : public ObstacleScript {
public:
    AudioSource* bombSource = nullptr;
    std::vector<std::string> bombClips{"bomb_blast_1", "bomb_blast_2"};
    std::string fuseClip = "bomb_fuse";
    engine::Renderer* thisRenderer = nullptr;
    // The scene's manager unless set.
    HapticManager* haptics = nullptr;

    // The fuse is burning.
    bool aboutToExplode = false;
    bool exploding = false;
    // A nearby blast set the chain countdown.
    bool chainReacting = false;
    // The bomb's x scale / 5.
    float scale = 1.0f;
    float blastRadius = 5.5f;
    // Steps left of the fuse or of the chain; both share it.
    int countDown = 0;
    int countStart = 180;
    int chainCount = 15;
    BombFuse fuse;

    // R: how far the blast reaches at this bomb's size; the hole is 2R.
    float BlastReach() const { return blastRadius * scale; }

    // Lit when a miner stops pushing the bomb.
    void StartFuse();
    // The burning stops where it is (a fire that goes out).
    void StopFuse();
    // While a solution plays back only the playback's own call counts.
    void ExplodeNow(bool isSolutionPlayback);
    // Another bomb went off: a close one starts the chain; every one pushes.
    void BombDidExplode(BombScript& bomb) override;
    // Replaces the prop's bounce handling: a bomb makes no bounce sound.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void UpdateFuse();
    void TakeOutOfPlay();
    void PlayBlast();

    float playedPitch_ = 1.0f;
    std::int64_t chainSetStep_ = -1;
};
