/*
 * Passes sound requests from the miner's code and from animation events on to a MinerSoundPlayer.
 * Awake creates that player, and the other methods use it unchecked, so Awake has to run before
 * the first sound or material call. Steps, climbing, jumping and winning send the miner's current
 * state along; the remaining sounds do not depend on it.
 */
#include "miners/MinerSoundScript.h"

#include "core/audio/SoundManager.h"
#include "miners/MinerScript.h"
#include "miners/sound/MinerSoundPlayer.h"
#include "objects/sound/FloorMaterial.h"

MinerSoundScript::MinerSoundScript() = default;
MinerSoundScript::~MinerSoundScript() = default;

void MinerSoundScript::Awake() {
    // The clips are taken from the manager that is current at this moment, so its library must be
    // ready by now.
    player_ = std::make_unique<MinerSoundPlayer>(*this, MinerClips::FromLibrary(SoundManager::Current().library()));
    // Animation events by name: the sounds only, never the miner's decisions.
    Answer("StepLeft", [this] { StepLeft(); });
    Answer("StepRight", [this] { StepRight(); });
    Answer("ClimbLeft", [this] { ClimbLeft(); });
    Answer("ClimbRight", [this] { ClimbRight(); });
    Answer("Win", [this] { Win(); });
    Answer("GiveUp", [this] { GiveUp(); });
    Answer("Pick", [this] { Pick(); });
    Answer("Drill", [this] { Drill(); });
}

MinerState MinerSoundScript::State() const { return miner ? miner->state : MinerState::idle; }
MaterialType MinerSoundScript::materialType() const { return player_->materialType; }

// A temporary FloorMaterial translates the tag, and the player keeps the result, where
// materialType() reads it back.
void MinerSoundScript::SetMaterial(std::string_view tag) { player_->materialType = FloorMaterial(tag).materialType; }
void MinerSoundScript::StepLeft() { player_->StepLeft(State()); }
void MinerSoundScript::StepRight() { player_->StepRight(State()); }
void MinerSoundScript::ClimbLeft() { player_->ClimbLeft(State()); }
void MinerSoundScript::ClimbRight() { player_->ClimbRight(State()); }
void MinerSoundScript::Jump() { player_->Jump(State()); }
void MinerSoundScript::Win() { player_->Win(State()); }
void MinerSoundScript::GiveUp() { player_->GiveUp(); }
void MinerSoundScript::Push() { player_->Push(); }
void MinerSoundScript::Hurt() { player_->Hurt(); }
void MinerSoundScript::Drown() { player_->Drown(); }
void MinerSoundScript::BounceSound(MaterialType material, float strength) { player_->BounceSound(material, strength); }
void MinerSoundScript::SlideSound(MaterialType material, float strength) { player_->SlideSound(material, strength); }
// SlideStop and StopSlide reach two different player methods, so one must not replace the other.
void MinerSoundScript::SlideStop() { player_->SlideStop(); }
void MinerSoundScript::StopSlide() { player_->StopSlide(); }
void MinerSoundScript::Pick() { player_->Pick(); }
void MinerSoundScript::Drill() { player_->Drill(); }
void MinerSoundScript::PlayFireSound() { player_->PlayFireSound(); }
