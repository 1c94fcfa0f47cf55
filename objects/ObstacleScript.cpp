/*
 * Carries a level prop through pausing, edit mode, blasts, contact sounds and solution recording,
 * all working on one Rigidbody2D. Setup has to run before contacts arrive, since it fills
 * slideSoundFrames, which the contact callbacks index by material. Each fixed step derives
 * soundVelocity from the distance moved; contacts project it on their normal for bounces or along
 * the surface for slides. The next step takes the fastest slide and starts, adjusts or fades the
 * rolling loop. RecordChanges writes the pose with at most one pending sound sample, and Playback
 * puts such a pose back.
 */
#include "objects/ObstacleScript.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/EditState.h"
#include "core/GJMath.h"
#include "core/LevelLayers.h"
#include "core/Logger.h"
#include "core/PhysicsConstant.h"
#include "core/PlayerSwitches.h"
#include "core/audio/AudioSource.h"
#include "core/audio/SoundRandom.h"
#include "core/solution/SolutionPlayback.h"
#include "core/solution/SolutionPlaybackFrame.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "meta/TaskTracker.h"
#include "objects/BlastWave.h"
#include "objects/BombScript.h"
#include "objects/ObstacleHandles.h"
#include "objects/ObstacleHost.h"
#include "objects/debris/DebrisDeflection.h"
#include "objects/fire/FlamableScript.h"
#include "objects/sound/FloorMaterial.h"

namespace {

// Lengths up to this count as standing still, which keeps SpeedAlong from dividing by zero.
constexpr float kTiny = 0.00001f;
constexpr float kFadeSeconds = 0.2f;
// Bounds the redraw for a clip other than the one playing.
constexpr int kMaxClipDraws = 8;

// Both queries answer false without a host.
bool Recording() { return ObstacleHost::current && ObstacleHost::current->isRecordingSolution(); }
bool PlayingBack() { return ObstacleHost::current && ObstacleHost::current->isPlayingSolution(); }

} // namespace

ObstacleScript::ObstacleScript() = default;

// The pointer form of any_cast gives null on a type mismatch, so a message with another payload is
// ignored. The match is exact: senders must pass a BombScript*, a SolutionPlaybackFrame* or a
// const SolutionPlayback*. The handlers call virtual methods, so a derived prop's overrides run.
void ObstacleScript::Awake() {
    Answer("Pause", [this] { Pause(); });
    Answer("Resume", [this] { Resume(); });
    Answer("EditModeBegan", [this] { EditModeBegan(); });
    Answer("EditModeEnded", [this] { EditModeEnded(); });
    Answer("RecordChanges", [this](const std::any& arg) {
        if (auto* frame = std::any_cast<SolutionPlaybackFrame*>(&arg); frame && *frame) RecordChanges(**frame);
    });
    Answer("Playback", [this](const std::any& arg) {
        if (auto* entry = std::any_cast<const SolutionPlayback*>(&arg); entry && *entry) Playback(**entry);
    });
    Answer("BombDidExplode", [this](const std::any& arg) {
        if (auto* bomb = std::any_cast<BombScript*>(&arg); bomb && *bomb) BombDidExplode(**bomb);
    });
}

void ObstacleScript::Setup(Obstacle* record, int obstacleIndex) {
    obstacle = record;
    index = obstacleIndex;
    if (rollAudioSource) rollAudioSource->volume = 0.0f;
    if (!rigidBody) rigidBody = gameObject().GetComponent<engine::Rigidbody2D>();
    // Saved before EditModeBegan below changes the layer; EditModeEnded returns the prop to this
    // value.
    savedLayer = gameObject().layer;
    // Where the prop rests now, so its first step measures no speed.
    const glm::vec3 at = rigidBody ? rigidBody->transform().position() : transform().position();
    lastPosition = {at.x, at.y};
    // Needs rigidBody to be set already, because entering edit mode freezes the body through
    // Pause.
    if (EditState::Editing()) EditModeBegan();
    flamableScript = gameObject().GetComponent<FlamableScript>();
    // One slot per material, with the slot's index equal to the material's value. Clearing first
    // keeps that true when Setup runs again.
    slideSoundFrames.clear();
    for (int m = 0; m < kMaterialTypeCount; ++m) slideSoundFrames.emplace_back(m, 0);
}

// A second Pause must leave the saved velocities alone: reading them again from the frozen body
// would lose the motion that Resume gives back.
void ObstacleScript::Pause() {
    if (!rigidBody) return;
    if (paused) {
        Logger::Log("already paused");
        return;
    }
    Logger::Log("pause obstacle");
    // Both velocities are read before FreezeAll can stop the body.
    savedVelocity = rigidBody->velocity();
    savedAngularVelocity = rigidBody->angularVelocity();
    rigidBody->setConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    paused = true;
}

void ObstacleScript::Resume() {
    if (!rigidBody) return;
    if (!paused) {
        Logger::Log("not paused");
        return;
    }
    // The freeze is lifted first, so the velocities are given to a body that can move; WakeUp then
    // keeps a sleeping body from ignoring them.
    rigidBody->setConstraints(engine::RigidbodyConstraints2D::None);
    rigidBody->setVelocity(savedVelocity);
    rigidBody->setAngularVelocity(savedAngularVelocity);
    rigidBody->WakeUp();
    paused = false;
}

// May run twice, from Setup and from the message: an existing handle object is kept and the second
// Pause returns early.
void ObstacleScript::EditModeBegan() {
    if (!handleObj) handleObj = scene().CreateObject("EditorHandle");
    Pause();
    gameObject().layer = LevelLayers::Get(PhysicsConstant::DragLayer);
    InitHandle();
}

// When the kind has no handle, handleType and handleSize keep their former values, so
// handleInitialised has to be checked before they are used.
void ObstacleScript::InitHandle() {
    if (!obstacle) return;
    const std::optional<ObstacleHandle> handle = ObstacleHandles::For(*obstacle);
    handleInitialised = handle.has_value();
    if (!handle) return;
    handleType = handle->type;
    handleSize = handle->size;
    if (obstacle->type == ObstacleType::CutHole || obstacle->type == ObstacleType::WaterHole)
        Logger::Log("cuthole scale:" + std::to_string(ObstacleHandles::CutHoleScale(*obstacle)));
}

// Leaves the body frozen: only Resume gives the prop its motion back.
void ObstacleScript::EditModeEnded() {
    if (handleObj) scene().Destroy(handleObj.get());
    handleObj.reset();
    handleInitialised = false;
    gameObject().layer = savedLayer;
}

void ObstacleScript::OnDestroy() {
    // The handle is created without this prop as its parent, so it has to be destroyed explicitly.
    if (handleObj) EditModeEnded();
}

// The kind comes from the record and not from the component's class, hence the cast before the
// fuse is lit. StopPush is empty here and does something only in a class that overrides it.
void ObstacleScript::EndPush(engine::Component*) {
    if (kind() == ObstacleType::Bomb) {
        if (auto* bomb = dynamic_cast<BombScript*>(this)) bomb->StartFuse();
    } else if (kind() == ObstacleType::WoodBox || kind() == ObstacleType::MetalBox) {
        StopPush();
    }
}

void ObstacleScript::BombDidExplode(BombScript& bomb) {
    // The bomb hears its own message too and must not be thrown by its own blast.
    if (&bomb == this) return;
    if (rigidBody)
        rigidBody->AddForce(BlastWave::Between(bomb, transform().position()).Impulse(), engine::ForceMode2D::Impulse);
    TaskTracker::Report(TaskTypeEnum::ExplodeBarrel, 1);
}

const engine::Collider2D* ObstacleScript::OwnCollider() const {
    return gameObject().GetComponentInChildren<engine::Collider2D>();
}

void ObstacleScript::OnTriggerEnter2D(engine::Collider2D& other) {
    // Only fragments are deflected, and only by a prop that has a collider on itself or a child.
    if (const engine::Collider2D* own = OwnCollider(); own && DebrisDeflection::IsFragment(other))
        DebrisDeflection::Enter(*own, transform().position(), other);
}

void ObstacleScript::OnTriggerStay2D(engine::Collider2D& other) {
    if (OwnCollider() && DebrisDeflection::IsFragment(other)) DebrisDeflection::Stay(transform().position(), other);
}

void ObstacleScript::FixedUpdate() { SaveSoundFrame(); }

void ObstacleScript::SaveSoundFrame() {
    // Recording needs the samples even while the player has sound off.
    if (!rigidBody || !(PlayerSwitches::soundOn || Recording())) return;
    const glm::vec2 position = rigidBody->position();
    const float step = engine::Time::fixedDeltaTime();
    // Speed comes from the distance covered: 0.1 units in a 0.02 s step gives 5 units per second.
    // A zero step keeps the former velocity.
    if (step > 0.0f) soundVelocity = (position - lastPosition) / step;
    lastPosition = position;
    // Kept because SortRollSounds resets the speed. It lets SlideStop run once, on the change from
    // sliding to silence, and not on every quiet step.
    const float before = slideSoundFrame.speed;
    SortRollSounds();
    if (slideSoundFrame.speed > 0.0f)
        SlideSound(slideSoundFrame.materialType, slideSoundFrame.speed);
    else if (before > 0.0f)
        SlideStop();
}

// Picks the fastest slide among all materials. Speeds of 0, 2, 3 and 3 select the third slot,
// since a tie keeps the earlier one. With every slot at 0 the speed is 0 and the last material
// stays in place.
void ObstacleScript::SortRollSounds() {
    slideSoundFrame.speed = 0.0f;
    for (const SoundFrame& frame : slideSoundFrames)
        if (frame.speed > slideSoundFrame.speed) slideSoundFrame = SoundFrame(frame.materialType, frame.speed);
}

namespace {

// |v| times the cosine between v and the axis; 0 for a standing body.
float SpeedAlong(glm::vec2 v, glm::vec2 axis) {
    // For v = (3, 4) and axis (0, 1) the length is 5, the cosine 0.8 and the result 4. The
    // absolute value makes the axis's direction irrelevant.
    const float len = glm::length(v);
    if (len <= kTiny) return 0.0f;
    return len * std::fabs(glm::dot(axis, v / len));
}

} // namespace

void ObstacleScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // GetContact(0) below needs at least one contact.
    if (!bounceAudioSource || collision.contactCount == 0) return;
    const MaterialType material = FloorMaterial(collision.tag()).materialType;
    if (material == MaterialType::other) return;
    glm::vec2 v = soundVelocity;
    // Two props meet at their relative velocity, so props moving along together make no loud hit.
    // Against anything else this prop's own velocity counts.
    if (auto* other = collision.gameObject().GetComponent<ObstacleScript>()) v = other->soundVelocity - soundVelocity;
    float speed = SpeedAlong(v, collision.GetContact(0).normal);
    // With the default multiplier of 1.5, an impact of 4 sounds like 6 in a replay.
    if (PlayingBack()) speed *= speedMultiplier;
    bounceSoundFrame = SoundFrame(material, speed);
    BounceSound(material, speed);
}

void ObstacleScript::OnCollisionStay2D(const engine::Collision2D& collision) {
    if (!rollAudioSource || collision.contactCount == 0) return;
    const MaterialType material = FloorMaterial(collision.tag()).materialType;
    if (material == MaterialType::other) return;
    // Only motion along the surface counts: over a level floor, a velocity of (3, 4) slides at 3.
    const float speed = SpeedAlong(soundVelocity, GJMath::Perpendicular(collision.GetContact(0).normal));
    auto& frame = slideSoundFrames[static_cast<std::size_t>(material)];
    // Speeds up to 1 count as rest, so a prop that barely creeps stays silent. Contacts of the
    // same material share the slot, and the last one handled sets it.
    frame.speed = speed > 1.0f ? speed : 0.0f;
}

void ObstacleScript::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (!rollAudioSource) return;
    const auto material = static_cast<std::size_t>(FloorMaterial(collision.tag()).materialType);
    // Emptying the slot lets the next SaveSoundFrame start the fade, unless another material is
    // still sliding. The range check covers materials that have no slot.
    if (material < slideSoundFrames.size()) slideSoundFrames[material].speed = 0.0f;
}

const std::vector<std::string>* ObstacleScript::ClipsFor(MaterialType material) const {
    return ForMaterial(material, sandClips, stoneClips, woodClips, metalClips);
}

const std::string* ObstacleScript::LoopFor(MaterialType material) const {
    return ForMaterial(material, sandLoop, stoneLoop, woodLoop, metalLoop);
}

void ObstacleScript::BounceSound(MaterialType material, float speed) {
    if (!PlayerSwitches::soundOn || !bounceAudioSource || !bounceAudioSource->gameObject().activeInHierarchy()) return;
    const std::vector<std::string>* clips = ClipsFor(material);
    if (!clips || clips->empty()) return;
    // A clip of another material is left to finish, while a new hit on the same material may
    // restart the sound. The lists are told apart by address.
    if (bounceAudioSource->isPlaying() && audioClips && audioClips != clips) return;
    audioClips = clips;
    const int count = static_cast<int>(clips->size());
    int pick = SoundRandom::Range(0, count);
    // Avoids playing the same clip twice running. Seven redraws are random; from the eighth on,
    // the pick steps to the next clip in the list.
    for (int draw = 1; count > 1 && (*clips)[static_cast<std::size_t>(pick)] == bounceAudioSource->clip; ++draw)
        pick = draw < kMaxClipDraws ? SoundRandom::Range(0, count) : (pick + 1) % count;
    bounceAudioSource->clip = (*clips)[static_cast<std::size_t>(pick)];
    // Full volume is reached at a speed of 50; 25 gives half.
    bounceAudioSource->volume = std::clamp(speed * 0.02f, 0.0f, 1.0f);
    bounceAudioSource->Play();
}

void ObstacleScript::SlideSound(MaterialType material, float speed) {
    if (!PlayerSwitches::soundOn || !rollAudioSource) return;
    // A running fade would go on lowering the volume set below.
    StopCoroutine("FadeRoll_CR");
    // The loop restarts only when the material's clip changes. A fade lowers the volume without
    // stopping the source, so sliding again on the same material only has to raise it.
    if (const std::string* loop = LoopFor(material); loop && *loop != rollAudioSource->clip) {
        rollAudioSource->clip = *loop;
        rollAudioSource->loop = true;
        rollAudioSource->Play();
    }
    // Full volume is reached at a speed of 20; 10 gives half.
    rollAudioSource->SetVolume(std::clamp(speed * 0.05f, 0.0f, 1.0f));
    // The stopped fade can no longer clear this itself, and SlideStop would skip the next fade if
    // it stayed set.
    fading = false;
}

void ObstacleScript::SlideStop() {
    if (!rollAudioSource) return;
    // A fade under way is left to finish.
    if (fading) return;
    StopCoroutine("FadeRoll_CR");
    StartCoroutine(FadeRoll_CR(), "FadeRoll_CR");
}

engine::Routine ObstacleScript::FadeRoll_CR() {
    fading = true;
    const float start = rollAudioSource->volume;
    float elapsed = 0.0f;
    while (elapsed < kFadeSeconds) {
        co_await engine::WaitForEndOfFrame{};
        // The cap makes the last step land on t = 1 exactly.
        elapsed = std::min(elapsed + engine::Time::fixedDeltaTime(), kFadeSeconds);
        const float t = elapsed / kFadeSeconds;
        // The cubic curve holds the sound first and drops it late: halfway through, 0.875 of the
        // starting volume is left.
        rollAudioSource->SetVolume(start * (1.0f - t * t * t));
    }
    rollAudioSource->SetVolume(0.0f);
    fading = false;
}

void ObstacleScript::RecordChanges(SolutionPlaybackFrame& frame) {
    if (kind() == ObstacleType::Trapdoor) return;
    const glm::vec3 position = transform().position();
    // lastPos moves only when an entry is written, so slow creep adds up: with steps of 0.004 the
    // third, at 0.012, is recorded. A sound sample waits as well until the prop has moved.
    if (glm::length(position - lastPos) < 0.01f) return;
    SolutionPlayback entry(PlaybackItem::obstacle, index, position, transform().eulerAngles().z,
                           PlaybackAction::Default, 0);
    // An entry holds one sound, and a slide goes before a bounce. Clearing the flag keeps a sample
    // from being written twice; a bounce passed over here stays pending for a later entry.
    SoundFrame* sample = slideSoundFrame.changed    ? &slideSoundFrame
                         : bounceSoundFrame.changed ? &bounceSoundFrame
                                                    : nullptr;
    if (sample) {
        entry.sound = sample->savedMaterialType;
        entry.speed = sample->savedSpeed;
        sample->changed = false;
    }
    frame.pList.push_back(entry);
    lastPos = position;
}

void ObstacleScript::Playback(const SolutionPlayback& playback) {
    // Entries for other props and other kinds of item are ignored; index must be the one used
    // while recording.
    if (kind() == ObstacleType::Trapdoor || playback.item != PlaybackItem::obstacle || playback.i != index) return;
    // The prop's current depth is handed on for the new position.
    const float z = transform().position().z;
    transform().setPosition(playback.ToVector3(z));
    transform().setEulerAngles(playback.ToEulerAngle());
}
