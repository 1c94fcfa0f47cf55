#include "miners/motions/MinerLooks.h"

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "miners/MinerScript.h"

MinerLooks MinerLooks::Of(const MinerScript& miner) {
    MinerLooks looks;
    if (miner.thisRenderer) looks.body = miner.thisRenderer->GetComponent<engine::Renderer>();
    if (engine::GameObject* yaw = miner.rotateYObject) {
        if (engine::GameObject* helmet = yaw->Find("Helmet")) {
            looks.helmet = helmet->GetComponent<engine::Renderer>();
            if (engine::GameObject* lamp = helmet->Find("Lamp")) looks.spot = lamp->GetComponent<engine::Renderer>();
        }
    }
    return looks;
}
