#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/Obstacle.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "objects/EditorHandleType.h"
#include "objects/sound/SoundFrame.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
} // namespace engine
class AudioSource;
class BombScript;
class FlamableScript;
class SolutionPlayback;
class SolutionPlaybackFrame;

// The behaviour every prop of a level carries: bound to its record by Setup,
// frozen and released with the level, thrown by blasts, heard through its
// contacts, and written into and read back from recorded solutions.
class ObstacleScript : public engine::Component {
public:
    ObstacleScript();

    // Sound (set by the template; a missing source silences its sounds).
    AudioSource* bounceAudioSource = nullptr;
    std::vector<std::string> sandClips, stoneClips, woodClips, metalClips;
    const std::vector<std::string>* audioClips = nullptr;
    AudioSource* rollAudioSource = nullptr;
    std::string sandLoop, stoneLoop, woodLoop, metalLoop;

    engine::Rigidbody2D* rigidBody = nullptr;
    engine::Ref<engine::GameObject> handleObj;
    // What the editor's handle was initialised with (none for a few kinds).
    bool handleInitialised = false;
    EditorHandleType handleType = EditorHandleType::Pos;
    glm::vec4 handleSize{0.0f};
    FlamableScript* flamableScript = nullptr;

    Obstacle* obstacle = nullptr;
    bool paused = false;
    glm::vec2 savedVelocity{0.0f};
    float savedAngularVelocity = 0.0f;
    int savedLayer = 0;
    int index = -1;
    glm::vec3 lastPos{0.0f};
    glm::vec2 lastPosition{0.0f};
    glm::vec2 soundVelocity{0.0f};
    engine::Collider2D* splashCollider = nullptr;
    bool pushable = false;
    SoundFrame bounceSoundFrame;
    SoundFrame slideSoundFrame;
    bool isFloating = false;
    std::vector<SoundFrame> slideSoundFrames;
    bool fading = false;
    float speedMultiplier = 1.5f;
    bool editable = false;

    virtual void Setup(Obstacle* record, int obstacleIndex);
    virtual void BombDidExplode(BombScript& bomb);
    virtual void Resume();
    virtual void RecordChanges(SolutionPlaybackFrame& frame);
    virtual void Playback(const SolutionPlayback& playback);
    virtual void StartPush() {}
    virtual void StopPush() {}

    virtual void Pause();
    void EditModeBegan();
    void EditModeEnded();
    // A miner stopped pushing: lights a bomb, lets a box go.
    void EndPush(engine::Component* miner);

    void BounceSound(MaterialType material, float speed);
    void SortRollSounds();
    void SaveSoundFrame();
    void SlideSound(MaterialType material, float speed);
    void SlideStop();

    ObstacleType kind() const { return obstacle ? obstacle->type : ObstacleType::Wall; }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine FadeRoll_CR();
    void InitHandle();
    const std::vector<std::string>* ClipsFor(MaterialType material) const;
    const std::string* LoopFor(MaterialType material) const;
    // Debris bounces off props that have one.
    const engine::Collider2D* OwnCollider() const;
};
