#include "miners/MinerSoundScript.h"

#include <algorithm>

#include "objects/sound/FloorMaterial.h"
#include "miners/MinerScript.h"
#include "screens/SettingsView.h"

void MinerSoundScript::Awake() {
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

void MinerSoundScript::SetMaterial(std::string_view tag) { materialType = FloorMaterial(tag).materialType; }

void MinerSoundScript::Step() {
    if (!SettingsView::soundOn || !miner) return;
    const MinerState s = miner->state;
    if (s != MinerState::walking && s != MinerState::pushing) return;
    if (materialType == MaterialType::other) return;
    ++stepCount;
}

void MinerSoundScript::ClimbLeft() {
    if (SettingsView::soundOn && miner && miner->state == MinerState::climbing) ++stepCount;
}
void MinerSoundScript::ClimbRight() { ClimbLeft(); }

void MinerSoundScript::Jump() {
    if (SettingsView::soundOn) ++jumpCount;
}
void MinerSoundScript::Win() {}
void MinerSoundScript::Push() {
    if (SettingsView::soundOn) ++pushCount;
}
void MinerSoundScript::Hurt() {
    if (SettingsView::soundOn) ++hurtCount;
}
void MinerSoundScript::Drown() {
    if (SettingsView::soundOn) ++drownCount;
}

void MinerSoundScript::BounceSound(MaterialType material, float strength) {
    if (!SettingsView::soundOn) return;
    if (material == MaterialType::other || material == MaterialType::miner) return;
    lastBounceMaterial = material;
    lastBounceStrength = std::clamp(strength * 0.02f, 0.0f, 1.0f);
    ++bounceCount;
}

void MinerSoundScript::SlideSound(MaterialType material, float strength) {
    if (!SettingsView::soundOn) return;
    if (material != MaterialType::other && material != MaterialType::miner) slideMaterial = material;
    slideVolume = std::clamp(strength * 0.05f, 0.0f, 1.0f);
    fading = false;
}

void MinerSoundScript::SlideStop() {
    if (fading) return;
    fading = true;
    slideVolume = 0.0f;
    fading = false;
}

void MinerSoundScript::Pick() {
    if (SettingsView::soundOn) ++pickCount;
}
void MinerSoundScript::Drill() {
    if (SettingsView::soundOn) ++drillCount;
}
void MinerSoundScript::PlayFireSound() {
    if (SettingsView::soundOn) ++fireCount;
}
