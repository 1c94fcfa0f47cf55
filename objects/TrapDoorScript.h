#pragma once
#include <glm/vec2.hpp>

#include "objects/ObstacleScript.h"

// A door on a hinge at the prop's position. The prop's root has no body: the
// door carries it, so pausing, blasts and solution frames all act on the door.
class TrapDoorScript : public ObstacleScript {
public:
    float lastRotation = 0.0f;

    void Pause() override;
    void Resume() override;
    void RecordChanges(SolutionPlaybackFrame& frame) override;
    void Playback(const SolutionPlayback& playback) override;
    void BombDidExplode(BombScript& bomb) override;

    engine::GameObject* door() const;
    engine::Rigidbody2D* doorBody() const;

protected:
    void Start() override;
    // The door's body takes the pose the build gave the door's object (the
    // prop's root turns after the body was made).
    void SyncDoorBody();
    // Three times the push a prop gets, at a point of the door.
    void PushDoorAt(const BombScript& bomb, glm::vec2 point);
    // Both ends of the door (see-saws and crosses).
    void PushDoorEnds(const BombScript& bomb);
    // What a frame carries besides the door's angle: the prop's position.
    virtual glm::vec3 RecordedPosition() const;
    virtual void PlaceAt(const SolutionPlayback& playback);

private:
    glm::vec2 doorVelocity_{0.0f};
    float doorAngularVelocity_ = 0.0f;
    bool doorFrozen_ = false;
};
