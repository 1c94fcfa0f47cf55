#pragma once

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine
class AudioSource;
class ObstacleScript;

// What a coin or tool does when it is taken or was taken before: the model
// goes, the object leaves every contact (layer "hidden").
class PickupEffects {
public:
    // Sparkles, hides the model, plays the pickup sound while sound is on.
    static void Collect(ObstacleScript& prop, engine::ParticleSystem* sparkle, engine::GameObject* model,
                        AudioSource* sound);
    // Hidden and out of reach without any effect.
    static void Hide(ObstacleScript& prop, engine::GameObject* model);

private:
    static void TakeOut(ObstacleScript& prop, engine::GameObject* model);
};
