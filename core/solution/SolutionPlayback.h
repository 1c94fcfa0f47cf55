#pragma once
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/solution/PlaybackAction.h"
#include "core/solution/PlaybackItem.h"

// One recorded object state or event. Position and angle are hundredths of
// world units and degrees.
class SolutionPlayback {
public:
    PlaybackItem item = PlaybackItem::miner;
    std::int32_t i = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t angle = 0;
    // Material and speed of a slide or bounce sound started since the object's
    // last entry; set by the recorders, unused by the replay.
    std::int32_t sound = 0;
    std::int32_t speed = 0;
    PlaybackAction action = PlaybackAction::Default;
    // The miner's state for miner entries, 0 for obstacles.
    std::int32_t minerState = 0;

    SolutionPlayback() = default;
    SolutionPlayback(PlaybackItem item_, std::int32_t itemIndex, glm::vec2 pos, float angle_, PlaybackAction action_,
                     std::int32_t minerState_);
    // Only x and y of a world position are kept.
    SolutionPlayback(PlaybackItem item_, std::int32_t itemIndex, glm::vec3 pos, float angle_, PlaybackAction action_,
                     std::int32_t minerState_);

    glm::vec2 ToVector2() const;
    glm::vec3 ToVector3(float z) const;
    // A rotation about z only, in degrees.
    glm::vec3 ToEulerAngle() const;

    bool operator==(const SolutionPlayback&) const = default;
};
