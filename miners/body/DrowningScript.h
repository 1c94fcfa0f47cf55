#pragma once
#include <string>
#include <vector>

#include "core/audio/SoundChannel.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Collider2D;
class GameObject;
} // namespace engine
class MinerScript;
class MinerSoundScript;

// The sensor at a living miner's mouth. In water it counts the miner's
// breath, lets out bubbles at growing gaps and, after three seconds under,
// drowns it; leaving the water gives it its breath back.
class DrowningScript : public engine::Component {
public:
    static constexpr const char* kDrowning = "Drowning_CR";
    static constexpr float kBreath = 3.0f;
    static constexpr float kFirstGap = 0.1f;
    static constexpr float kLastGap = 2.0f;

    engine::Ref<engine::Collider2D> water;
    MinerScript* miner = nullptr;
    engine::GameObject* mouth = nullptr;
    std::string bubblePrefab = "Bubble";
    SoundChannel audioSource;
    std::vector<std::string> audioClips;
    MinerSoundScript* minerSoundScript = nullptr;
    float startBreath = 0.2f;
    float maxBreath = 2.0f;

    bool isDrowning() const { return static_cast<bool>(water); }
    // Ends a dive: the breath count stops and the miner stops drowning.
    void StopDrowning();

    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void Breathe(engine::Collider2D& other);
    // Only a living miner on its way breathes.
    bool MinerBreathes() const;
    engine::Routine Drowning();
    void ReleaseBubble();
};
