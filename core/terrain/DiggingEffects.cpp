/*
 * Forwards a cut to the debris callback and the sound loop, skipping whichever is unset.
 */
#include "core/terrain/DiggingEffects.h"

#include "core/terrain/SandLoop.h"

void DiggingEffects::Play(glm::vec2 cutPosition, int amount, float radius) const {
    if (debrisBurst) debrisBurst(cutPosition, amount, radius);
    if (sandLoop) sandLoop->Restart(cutPosition);
}
