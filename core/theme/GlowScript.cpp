/*
 * Eases one brightness value towards a random target and writes it to all four colour channels of
 * the material, alpha included.
 */
#include "core/theme/GlowScript.h"

#include "core/theme/VisualRandom.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"

void GlowScript::Awake() { thisRenderer = gameObject().GetComponent<engine::Renderer>(); }

void GlowScript::Step() {
    ++counter;
    if (counter % 5 == 0) newGlow = VisualRandom::Range(0.5f, 1.25f);
    // Closes a twentieth of the gap per step: from 1.0 towards 1.2, the first step gives 1.01.
    glow += (newGlow - glow) * 0.05f;
    if (thisRenderer) thisRenderer->material().SetColor("_Color", {glow, glow, glow, glow});
}
