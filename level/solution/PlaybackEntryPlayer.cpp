/*
 * Carries out one recorded playback entry on the live level. Play chooses by action: default
 * entries are broadcast to obstacles and miners, while the others look up their target by the
 * recorded index. An entry whose target is not found has no effect. Rock breaks are the exception
 * to acting at once, as they are only handed to the deferred batch.
 */
#include "level/solution/PlaybackEntryPlayer.h"

#include "core/Logger.h"
#include "core/solution/SolutionPlayback.h"
#include "level/GameManager.h"
#include "level/runtime/LevelBroadcaster.h"
#include "level/solution/DeferredRockBreaks.h"
#include "miners/MinerScript.h"
#include "objects/BombScript.h"
#include "objects/BreakableRockScript.h"
#include "objects/BumperScript.h"
#include "objects/IceBoxScript.h"
#include "objects/ObstacleScript.h"
#include "objects/fire/FlamableScript.h"

void PlaybackEntryPlayer::Play(const SolutionPlayback& entry) {
    switch (entry.action) {
    case PlaybackAction::Default: {
        // The message carries a pointer to the caller's entry, so receivers must not keep it
        // beyond the call.
        const SolutionPlayback* sent = &entry;
        const LevelBroadcaster level(game_.obstaclesParent, game_.minersParent, nullptr);
        level.Send("Playback", LevelBroadcaster::Obstacles, sent);
        // Only the miners' count is checked, since a level may well have no obstacle that answers.
        if (level.Send("Playback", LevelBroadcaster::Miners, sent) == 0) Logger::Error("Playback: no miner answered");
        break;
    }
    case PlaybackAction::Explode: Explode(entry.i); break;
    case PlaybackAction::Exit: Exit(entry.i); break;
    case PlaybackAction::Break: CollectBreaks(entry); break;
    case PlaybackAction::Bump: Bump(entry.i); break;
    case PlaybackAction::FireOn:
    case PlaybackAction::FireOff:
    case PlaybackAction::FireDone: Fire(entry); break;
    // Pickup entries change nothing here.
    case PlaybackAction::Pickup: break;
    }
}

// Miners and obstacles are numbered separately, so the item decides where to search: miner 2 and
// obstacle 2 are different objects. The first match settles it, and the result is null if that
// object has no FlamableScript.
FlamableScript* PlaybackEntryPlayer::GetFlamable(const SolutionPlayback& entry) const {
    if (entry.item == PlaybackItem::miner) {
        if (!game_.minersParent) return nullptr;
        for (engine::GameObject* child : game_.minersParent->children()) {
            auto* miner = child->GetComponent<MinerScript>();
            if (miner && miner->index == entry.i) return child->GetComponent<FlamableScript>();
        }
        return nullptr;
    }
    for (engine::GameObject* object : game_.levelObjects.Objects()) {
        auto* prop = object->GetComponent<ObstacleScript>();
        if (prop && prop->index == entry.i) return object->GetComponent<FlamableScript>();
    }
    return nullptr;
}

// The last branch takes whatever is neither on nor off as done, which relies on Play sending only
// the three fire actions here.
void PlaybackEntryPlayer::Fire(const SolutionPlayback& entry) {
    FlamableScript* flamable = GetFlamable(entry);
    if (!flamable) return;
    if (entry.action == PlaybackAction::FireOn)
        flamable->FireOn();
    else if (entry.action == PlaybackAction::FireOff)
        flamable->FireOff();
    else
        flamable->FireDone();
}

void PlaybackEntryPlayer::Explode(int index) {
    for (engine::GameObject* object : game_.levelObjects.Objects()) {
        auto* bomb = object->GetComponent<BombScript>();
        if (!bomb || bomb->index != index) continue;
        bomb->ExplodeNow(true);
        // Leaving right after the explosion also means the loop does not go on over a list that
        // the explosion may have changed.
        return;
    }
}

void PlaybackEntryPlayer::Bump(int index) {
    for (engine::GameObject* object : game_.levelObjects.Objects()) {
        auto* bumper = object->GetComponent<BumperScript>();
        // The index is read from the ObstacleScript on the same object, so a bumper without one is
        // passed over.
        auto* prop = object->GetComponent<ObstacleScript>();
        if (!bumper || !prop || prop->index != index) continue;
        bumper->BumpNow();
        return;
    }
}

void PlaybackEntryPlayer::Exit(int index) {
    if (!game_.minersParent) return;
    for (engine::GameObject* child : game_.minersParent->children()) {
        auto* miner = child->GetComponent<MinerScript>();
        if (!miner || miner->index != index) continue;
        // The miner runs its own exit check; nothing is forced from here.
        miner->CheckIfMinerWillExit();
        return;
    }
}

// Does not stop at the first match, unlike the other searches: each object with this index is
// handled. Rocks are queued with position and angle as recorded, which Co_BreakObjects converts
// later, and through a Ref because the rock may be gone by its turn.
void PlaybackEntryPlayer::CollectBreaks(const SolutionPlayback& entry) {
    for (engine::GameObject* object : game_.levelObjects.Objects()) {
        auto* rock = object->GetComponent<BreakableRockScript>();
        if (rock && rock->index == entry.i)
            breaks_.Collect({engine::Ref<BreakableRockScript>(rock), entry.x, entry.y, entry.angle});
        // Ice shatters at once: nothing of it flies into the next break.
        auto* ice = object->GetComponent<IceBoxScript>();
        // The ice box takes its index from its obstacleScript, which may be unset.
        if (ice && ice->obstacleScript && ice->obstacleScript->index == entry.i)
            ice->Shatter({entry.ToVector2(), 0.0f}, glm::vec2(0.0f), true);
    }
}
