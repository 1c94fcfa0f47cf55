/*
 * Runs the digging sound's fade as a coroutine that Restart stops and starts anew. The sound
 * switch is read once at the start; with it off, the fade still runs its full time and running()
 * stays true.
 */
#include "core/terrain/SandLoop.h"

#include <algorithm>

#include "core/GJLerp.h"
#include "core/PlayerSwitches.h"
#include "core/terrain/ISandSound.h"
#include "engine/Time.h"

void SandLoop::Restart(glm::vec2 cutPosition) {
    sandLoopSource_.SetPosition({cutPosition.x, cutPosition.y, 0.0f});
    // Two fades running together would both write the volume.
    StopCoroutine("SandLoop");
    StartCoroutine(Run(), "SandLoop");
}

engine::Routine SandLoop::Run() {
    running_ = true;
    float elapsed = 0.0f;
    if (PlayerSwitches::soundOn && !sandLoopSource_.isPlaying()) sandLoopSource_.Play();
    if (!PlayerSwitches::soundOn && sandLoopSource_.isPlaying()) sandLoopSource_.Stop();
    while (elapsed < duration) {
        sandLoopSource_.SetVolume(GJLerp::EaseOutQuad(1.0f, 0.0f, elapsed, duration));
        co_await engine::WaitForEndOfFrame{};
        // Clamped to end exactly at duration: frames of 0.2 give 0, 0.2, 0.4, 0.5, and the volume
        // was last set at 0.4.
        elapsed = std::min(duration, elapsed + engine::Time::deltaTime());
    }
    // The fade ends near silence; a loop left running there would play on
    // unheard until the next cut.
    sandLoopSource_.Stop();
    running_ = false;
}
