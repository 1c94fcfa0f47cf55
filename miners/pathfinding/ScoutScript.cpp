/*
 * Drives one probe of a path search. Each step first confirms through Search that the scout still
 * belongs to a running search, then either handles a whole ladder at once or walks one stretch
 * along the ground. At ladders the scout creates successors and ends; at the exit it reports the
 * find. Finished scouts stay in place because their successors still read srcPos through
 * parentScout.
 */
#include "miners/pathfinding/ScoutScript.h"

#include <cmath>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/Physics2D.h"
#include "miners/MinerScript.h"
#include "miners/pathfinding/PathFinder.h"
#include "miners/rules/LadderMarkers.h"
#include "objects/LadderScript.h"

namespace {
constexpr glm::vec2 kUp{0.0f, 1.0f};
constexpr glm::vec2 kDown{0.0f, -1.0f};
constexpr float kGroundReach = 15.0f;
// With the default radius of 1.25, the circle's lower edge stays 0.55 above flat ground, so
// sideways casts pass over it.
constexpr float kHover = 1.8f;

bool IsNamedExit(engine::GameObject& o) {
    for (engine::GameObject* p = &o; p; p = p->parent())
        if (p->name == "Exit") return true;
    return false;
}
// The hit may belong to a child of the exit, so the position is taken from the named ancestor.
engine::GameObject* ExitObject(engine::GameObject& o) {
    for (engine::GameObject* p = &o; p; p = p->parent())
        if (p->name == "Exit") return p;
    return &o;
}
} // namespace

void ScoutScript::Setup(MinerScript& owner, glm::vec3 pos, glm::vec2 direction, ScoutScript* parent, int generation,
                        engine::GameObject* ladder, float distance) {
    miner = &owner;
    transform().setPosition(glm::vec3(pos.x, pos.y, 0.0f));
    dir = glm::vec3(direction, 0.0f);
    parentScout = parent;
    depth = generation;
    sourceLadder = ladder;
    totalDistance = distance;
    // The start is kept apart from the moving transform; the loop check and the final path are
    // built from it.
    srcPos = glm::vec2(pos);
}

// Null when the miner is gone or when the list of the current search no longer holds this scout.
PathFinder* ScoutScript::Search() const {
    MinerScript* m = miner.get();
    PathFinder* search = m ? PathFinder::Of(*m) : nullptr;
    return (search && search->Owns(*this)) ? search : nullptr;
}

glm::vec2 ScoutScript::Pos() const {
    const glm::vec3 p = transform().position();
    return {p.x, p.y};
}

void ScoutScript::MoveTo(glm::vec2 p) { transform().setPosition(glm::vec3(p, 0.0f)); }

void ScoutScript::FixedUpdate() {
    if (!MovesInStep(engine::Time::fixedStepCount())) return;
    Step();
}

void ScoutScript::Step() {
    if (done) return;
    PathFinder* search = Search();
    if (!search) {
        // Its search was replaced or its miner is gone.
        done = true;
        scene().Destroy(&gameObject());
        return;
    }
    steps += 1;
    // The exact comparison works because vertical scouts are created with a literal 0 for x.
    if (dir.x == 0.0f)
        VerticalStep(*search);
    else
        HorizontalStep(*search);
}

void ScoutScript::VerticalStep(PathFinder& search) {
    const glm::vec2 here = Pos();
    const glm::vec2 along{0.0f, dir.y};
    const engine::RaycastHit2D hit = scene().physics().CircleCast(here, 2.0f, along, 1.0f, ladderMask);
    LadderScript* ladder = hit ? LadderMarkers::LadderOf(hit.gameObject()) : nullptr;
    if (!ladder) {
        ScoutEnded();
        return;
    }
    engine::GameObject& L = ladder->gameObject();
    const glm::vec3 top = LadderMarkers::Top(L);
    const glm::vec3 bottom = LadderMarkers::Bottom(L);
    const bool up = dir.y > 0.0f;
    // Going down, the check stops 3 units short so that the floor at the ladder's foot does not
    // count as a block. From y 12 to a bottom at 2, the passage is 7 while the distance climbed is
    // 10.
    const float passage = up ? top.y - here.y : here.y - bottom.y - 3.0f;
    if (!IsFreePassage(here, along, passage)) {
        ScoutEnded();
        return;
    }
    const float climbed = up ? top.y - here.y : here.y - bottom.y;
    const glm::vec3 anchor = up ? top : bottom;
    // With radius 1.25, successors start 2.5 above the top or 1.875 above the bottom.
    const float lift = up ? 2.0f * radius : 1.5f * radius;
    const glm::vec2 start = glm::vec2(anchor) + kUp * lift;
    search.CreateScout(start, {-1.0f, 0.0f}, this, depth + 1, &L, totalDistance + climbed);
    search.CreateScout(start, {1.0f, 0.0f}, this, depth + 1, &L, totalDistance + climbed);
    ScoutEnded();
}

bool ScoutScript::Examine(PathFinder& search, const engine::RaycastHit2D& hit) {
    engine::GameObject& o = hit.gameObject();
    if (o.tag == "ladder") {
        LadderScript* ladder = LadderMarkers::LadderOf(o);
        // The ladder a scout came from is ignored, or it would branch there again at once.
        if (!ladder || &ladder->gameObject() == sourceLadder.get()) return false;
        engine::GameObject& L = ladder->gameObject();
        const glm::vec2 at{LadderMarkers::Bottom(L).x, Pos().y};
        search.CreateScout(at, {0.0f, 1.0f}, this, depth + 1, &L, totalDistance);
        search.CreateScout(at, {0.0f, -1.0f}, this, depth + 1, &L, totalDistance);
        // The third scout walks on past the ladder, for levels where the way leads by it.
        search.CreateScout(at, {dir.x, 0.0f}, this, depth + 1, &L, totalDistance + 2.0f * radius);
        ScoutEnded();
        return true;
    }
    if (IsNamedExit(o)) {
        const glm::vec3 exitPos = ExitObject(o)->transform().position();
        search.FoundExit(*this, glm::vec2(exitPos), totalDistance + hit.distance);
        ScoutEnded();
        return true;
    }
    if (o.tag == "soil" || o.tag == "rock" || o.tag == "lava") {
        // A nearly sideways normal means a wall, which ends the scout. Anything flatter is a
        // slope, and the scout is lifted over it and goes on.
        if (std::fabs(hit.normal.y) < 0.2f) {
            ScoutEnded();
            return true;
        }
        MoveTo({Pos().x, hit.point.y + 2.0f * radius});
    }
    return false;
}

void ScoutScript::HorizontalStep(PathFinder& search) {
    const glm::vec2 along{dir.x, 0.0f};
    const auto hits = scene().physics().CircleCastAll(Pos(), radius, along, 2.0f * radius, collisionMask);
    for (const engine::RaycastHit2D& hit : hits)
        if (Examine(search, hit)) return;
    MoveTo(Pos() + along * (2.0f * radius));
    totalDistance += 2.0f * radius;
    // The source ladder is forgotten at the end of the third step, after 7.5 units at the default
    // radius, so it can be noticed again from the fourth.
    if (steps > 2) sourceLadder = nullptr;
    FindGround();
}

void ScoutScript::FindGround() {
    engine::Physics2D& physics = scene().physics();
    const glm::vec2 here = Pos();
    engine::RaycastHit2D ground = physics.CircleCast(here + kUp * 0.5f, radius, kDown, kGroundReach, obstacleMask);
    if (!ground) {
        ScoutEnded();
        return;
    }
    // On level ground the first cast travels 2.3 - 1.25 = 1.05. If the floor has risen by more
    // than 0.55, less than 0.5 remains, and the cast is repeated from higher up.
    if (ground.distance < 0.5f)
        ground = physics.CircleCast(here + kUp * kHover, radius, kDown, kGroundReach, obstacleMask);
    if (!ground) {
        ScoutEnded();
        return;
    }
    MoveTo(ground.point + kUp * kHover);
}

bool ScoutScript::IsFreePassage(glm::vec2 pos, glm::vec2 direction, float distance) {
    // Nothing is left to cross, as for a scout already at or past the ladder's end.
    if (distance <= 0.0f) return true;
    return !scene().physics().CircleCast(pos + direction, radius, direction, distance, obstacleMask);
}

void ScoutScript::ScoutEnded() {
    // A second report would raise the finished count too far and could end the search while other
    // scouts are still moving.
    if (done) return;
    done = true;
    if (PathFinder* search = Search()) search->ScoutDone(*this, totalDistance);
}
