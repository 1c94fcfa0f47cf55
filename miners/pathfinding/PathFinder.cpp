/*
 * Searches for a route from a miner to the exit and then keeps the miner pointed along it.
 * ExecutePathFinder starts the first scouts; these call CreateScout to branch and report back
 * through FoundExit or ScoutDone. FoundExit turns the chain of parent scouts into a list of
 * points, trims it and faces the miner along it. CheckPathFinder later removes points as the miner
 * comes near them. The scout list defines the running search: a scout that is not in it has no
 * say.
 */
#include "miners/pathfinding/PathFinder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "core/GameGlobals.h"
#include "core/Logger.h"
#include "engine/Engine.h"
#include "engine/PrefabRegistry.h"
#include "engine/Scene.h"
#include "miners/MinerHost.h"
#include "miners/MinerScript.h"
#include "miners/pathfinding/ScoutScript.h"
#include "miners/pathfinding/ScoutTemplate.h"
#include "miners/rules/LadderChance.h"
#include "miners/rules/LevelRules.h"

namespace {
std::string PointText(glm::vec2 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }
} // namespace

PathFinder::PathFinder(MinerScript& m) : miner(m) {
    // Every miner of a level is set up before play starts, so each run of a
    // level draws the same ladder chances.
    LadderChance::Reseed(static_cast<std::uint32_t>(LevelRules::CurrentLevel()) * 97u +
                         static_cast<std::uint32_t>(miner.index));
}

PathFinder::~PathFinder() {
    // Scouts left behind see that they no longer belong to a search and end.
    scoutList.clear();
}

// Gives null when the miner has no path finder or one of another kind.
PathFinder* PathFinder::Of(MinerScript& miner) { return dynamic_cast<PathFinder*>(miner.pathFinder.get()); }

void PathFinder::ExecutePathFinder(glm::vec2 pos, bool forceNewSearch) {
    if (HasPath() && !forceNewSearch) return;
    // A path that was walked to its end is empty but still set, and CreateScout refuses to work
    // while it is set, so it must be reset before the first scouts are made.
    foundPath.reset();
    longestDistance = 0.0f;
    RemoveAllScouts();
    scoutList.clear();
    doneScouts = 0;
    // A climbing miner can leave just along its ladder, so no sideways scouts start from there.
    if (miner.state != MinerState::climbing) {
        CreateScout(pos, {1.0f, 0.0f}, nullptr, 0.0f);
        CreateScout(pos, {-1.0f, 0.0f}, nullptr, 0.0f);
    }
    CreateScout(pos, {0.0f, 1.0f}, nullptr, 0.0f);
    CreateScout(pos, {0.0f, -1.0f}, nullptr, 0.0f);
}

void PathFinder::CreateScout(glm::vec2 pos, glm::vec2 dir, ScoutScript* parentScout, int depth,
                             engine::GameObject* sourceLadder, float totalDistance) {
    // Depth counts hand-overs between scouts; depth 10 is still allowed and 11 is refused.
    if (depth > kMaxDepth) {
        Logger::Log("Give up path-finder, depth=" + std::to_string(depth));
        return;
    }
    if (foundPath) return;
    longestDistance = std::max(longestDistance, totalDistance);
    // Drops a scout that would start within 3 units of an earlier ancestor's start, which stops
    // searches from going in circles. The check begins at the grandparent, because a child may
    // rightly start close to its direct parent.
    if (parentScout)
        for (ScoutScript* a = parentScout->parentScout.get(); a; a = a->parentScout.get())
            if (glm::distance(a->srcPos, pos) < kLoopGuard) return;
    if (!miner.alive()) return;
    engine::GameObject* level = MinerHost::current ? MinerHost::current->levelRoot() : nullptr;
    engine::GameObject* object =
        ScoutTemplate::Instantiate(miner.scene().engine().prefabs(), glm::vec3(pos, 0.0f), level);
    if (!object) return;
    auto* scout = object->GetComponent<ScoutScript>();
    // Refused scouts return before this line, so the list holds just those that will report an
    // end. It must contain the scout before its first step, or the scout would take itself for an
    // orphan.
    scoutList.emplace_back(scout);
    scout->Setup(miner, glm::vec3(pos, 0.0f), dir, parentScout, depth, sourceLadder, totalDistance);
}

// Ends the search once the number of finished scouts equals the list size. A scout must therefore
// create its children before it reports: with four scouts, one that branches into three makes the
// list 7 long with 1 done, and the search goes on.
void PathFinder::ScoutDone(ScoutScript&, float totalDistance) {
    longestDistance = std::max(longestDistance, totalDistance);
    doneScouts += 1;
    if (doneScouts == static_cast<int>(scoutList.size())) RemoveAllScouts();
}

void PathFinder::FoundExit(ScoutScript& scout, glm::vec2 exitPos, float foundDistance) {
    longestDistance = foundDistance;
    std::vector<glm::vec2> path;
    // Walks from the finder back to the root and puts each start in front. The root is left out,
    // since its start is where the search began. A root at (0,0), a climber from (5,0) and a
    // walker from (5,10) that meets an exit at (12,10) give (5,0), (5,10), (12,10).
    for (ScoutScript* s = &scout; s && s->parentScout; s = s->parentScout.get()) path.insert(path.begin(), s->srcPos);
    path.push_back(exitPos);
    foundPath = std::move(path);
    Logger::Log("Found Exit!!");
    // Trimming comes before facing, or a walking miner would turn back for a point it has already
    // passed. It needs two points to remove one, so the path still has a front afterwards.
    DropShortcutOnLevel();
    DropVerticalShortcut();
    FaceThePath();
    RemoveAllScouts();
    ShowHoldTip();
}

// A path that starts behind a walking miner and runs on past it at its own
// height: the miner is already on its way and skips the point behind it.
void PathFinder::DropShortcutOnLevel() {
    std::vector<glm::vec2>& path = *foundPath;
    if (path.size() < 2) return;
    if (miner.state != MinerState::walking && miner.state != MinerState::pushing) return;
    const glm::vec2 me = miner.Position();
    const glm::vec2 a = path[0];
    const glm::vec2 b = path[1];
    if (std::fabs(me.y - a.y) >= 2.0f || std::fabs(a.y - b.y) >= 1.0f) return;
    // A miner at x 5 facing right, with points at x 3 and x 9, drops the first and walks on.
    const bool right = miner.dirX == 1.0f && a.x < me.x && b.x > me.x;
    const bool left = miner.dirX == -1.0f && a.x > me.x && b.x < me.x;
    if (right || left) path.erase(path.begin());
}

// The climbing counterpart of the shortcut above. It is keyed to dirY being
// exactly 1 or -1, which the idle probe never sets (it uses 0 and +-0.5), so
// as it stands it never drops a point.
void PathFinder::DropVerticalShortcut() {
    std::vector<glm::vec2>& path = *foundPath;
    if (path.size() < 2 || miner.state != MinerState::climbing) return;
    const glm::vec2 me = miner.Position();
    const glm::vec2 a = path[0];
    const glm::vec2 b = path[1];
    if (std::fabs(me.x - a.x) >= 1.0f || std::fabs(a.x - b.x) >= 1.0f) return;
    const bool up = miner.dirY == 1.0f && a.y < me.y && b.y > me.y;
    const bool down = miner.dirY == -1.0f && a.y > me.y && b.y < me.y;
    if (up || down) path.erase(path.begin());
}

void PathFinder::FaceThePath() {
    const glm::vec2 first = foundPath->front();
    const glm::vec2 me = miner.Position();
    if (miner.state == MinerState::walking || miner.state == MinerState::pushing) {
        MoveToNextPointOnXAxis();
        return;
    }
    if (miner.state != MinerState::climbing) return;
    const bool wrongWay = (miner.climbDir > 0.0f && first.y < me.y) || (miner.climbDir < 0.0f && first.y > me.y);
    if (!wrongWay) return;
    Logger::Log("turn down ladder my pos=" + PointText(me) + " foundPath:" + PointText(first));
    miner.ChangeClimbDirection();
    miner.PlayClimbAnimation();
}

bool PathFinder::LevelHasHoldTip(int levelId) {
    const auto& ids = GameGlobals::holdtipLevelIDs;
    return std::find(ids.begin(), ids.end(), levelId) != ids.end();
}

void PathFinder::ShowHoldTip() const {
    if (longestDistance <= kHoldTipDistance || !MinerHost::current) return;
    if (!LevelHasHoldTip(MinerHost::current->levelId())) return;
    if (MinerHost::current->fastForward()) return;
    MinerHost::current->ShowHoldTip();
}

// Returns true while points remain. Being near the second point drops the first as well, so a
// miner that cut a corner is not sent back. Once the last point goes, the path counts as absent
// and the next ExecutePathFinder searches again.
bool PathFinder::CheckPathFinder() {
    if (miner.isMonster || miner.isPlayingSolution) return false;
    if (HasPath()) {
        std::vector<glm::vec2>& path = *foundPath;
        const glm::vec2 me = miner.Position();
        if (glm::distance(path[0], me) < kReachedDistance)
            path.erase(path.begin());
        else if (path.size() > 1 && glm::distance(path[1], me) < kReachedDistance)
            path.erase(path.begin(), path.begin() + 2);
        if (!path.empty()) return true;
    }
    Logger::Log("CheckPath: false");
    return false;
}

// Without a path this gives (0,0), which looks like a real point, so callers need to know
// beforehand that a path exists.
glm::vec2 PathFinder::GetFirstPointOnPath() const { return HasPath() ? foundPath->front() : glm::vec2(0.0f); }

void PathFinder::MoveToNextPointOnYAxis() {
    if (!HasPath()) return;
    const glm::vec2 first = foundPath->front();
    const glm::vec2 me = miner.Position();
    float newDir = 0.0f;
    if (miner.climbDir > 0.0f && first.y < me.y) newDir = -1.0f;
    if (miner.climbDir < 0.0f && first.y > me.y) newDir = 1.0f;
    // No change is needed when the point lies ahead or at the miner's own height.
    if (newDir == 0.0f) return;
    Logger::Log("turn down ladder my pos=" + PointText(me) + " foundPath:" + PointText(first));
    miner.climbDir = newDir;
    miner.PlayClimbAnimation();
}

void PathFinder::MoveToNextPointOnXAxis() {
    if (!HasPath()) return;
    if (miner.state != MinerState::walking && miner.state != MinerState::pushing) return;
    const glm::vec2 first = foundPath->front();
    const glm::vec2 me = miner.Position();
    if (miner.dirX == 1.0f && first.x < me.x)
        miner.Turn(-1.0f);
    else if (miner.dirX == -1.0f && first.x > me.x)
        miner.Turn(1.0f);
}

bool PathFinder::Owns(const ScoutScript& scout) const {
    return std::any_of(scoutList.begin(), scoutList.end(), [&](const auto& s) { return s.get() == &scout; });
}

// Clearing the list also cuts off the scout that is calling: its later ScoutEnded finds no search
// and is not counted.
void PathFinder::RemoveAllScouts() {
    for (const engine::Ref<ScoutScript>& s : scoutList)
        if (ScoutScript* scout = s.get()) scout->scene().Destroy(&scout->gameObject());
    scoutList.clear();
}
