/*
 * Collects the renderers that the fading motions recolour, leaving a pointer null where the miner
 * lacks the part. The figure list comes from what the ragdoll's bones carry, inactive children
 * included.
 */
#include "miners/motions/MinerLooks.h"

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "miners/MinerScript.h"
#include "miners/body/Ragdoll.h"

MinerLooks MinerLooks::Of(const MinerScript& miner) {
    MinerLooks looks;
    if (miner.thisRenderer) looks.body = miner.thisRenderer->GetComponent<engine::Renderer>();
    if (miner.ragdoll)
        for (const Ragdoll::Bone& bone : miner.ragdoll->rigidBodies)
            if (bone.look)
                for (engine::Renderer* r : bone.look->GetComponentsInChildren<engine::Renderer>(true))
                    looks.figure.push_back(r);
    // The body joins the list only when no bone supplied a renderer, so the list is empty only
    // without both.
    if (looks.figure.empty() && looks.body) looks.figure.push_back(looks.body);
    if (miner.helmetRenderer) looks.helmet = miner.helmetRenderer->GetComponent<engine::Renderer>();
    if (miner.spotRenderer) looks.spot = miner.spotRenderer->GetComponent<engine::Renderer>();
    return looks;
}
