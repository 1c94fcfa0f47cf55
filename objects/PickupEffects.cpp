/*
 * Takes a picked-up prop out of play through one shared step, TakeOut, to which Collect adds
 * particles, sound and a light haptic tap.
 */
#include "objects/PickupEffects.h"

#include "core/LevelLayers.h"
#include "core/PhysicsConstant.h"
#include "core/PlayerSwitches.h"
#include "core/audio/AudioSource.h"
#include "core/theme/HapticManager.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "objects/ObstacleScript.h"

// Model and body are both optional. The prop's own object stays active: only the model is switched
// off, the body leaves the simulation, and the layer changes even without a body.
void PickupEffects::TakeOut(ObstacleScript& prop, engine::GameObject* model) {
    if (model) model->SetActive(false);
    if (prop.rigidBody) {
        prop.rigidBody->setBodyType(engine::RigidbodyType2D::Kinematic);
        prop.rigidBody->setSimulated(false);
    }
    prop.gameObject().layer = LevelLayers::Get(PhysicsConstant::HiddenLayer);
}

void PickupEffects::Collect(ObstacleScript& prop, engine::ParticleSystem* sparkle, engine::GameObject* model,
                            AudioSource* sound) {
    if (sparkle) sparkle->Emit(20);
    TakeOut(prop, model);
    if (sound && PlayerSwitches::soundOn) sound->Play();
    HapticManager::Feedback(ImpactFeedbackStyle::Light);
}

void PickupEffects::Hide(ObstacleScript& prop, engine::GameObject* model) { TakeOut(prop, model); }
