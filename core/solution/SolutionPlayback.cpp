/*
 * Stores a recorded entry's position and angle as integer hundredths and converts them back on
 * request. Fractions beyond hundredths are lost: an x of 1.239 is kept as 123 and comes back as
 * about 1.23.
 */
#include "core/solution/SolutionPlayback.h"

#include "core/solution/Hundredths.h"

SolutionPlayback::SolutionPlayback(PlaybackItem item_, std::int32_t itemIndex, glm::vec2 pos, float angle_,
                                   PlaybackAction action_, std::int32_t minerState_) :
    item(item_),
    i(itemIndex), x(Hundredths::FromFloat(pos.x)), y(Hundredths::FromFloat(pos.y)),
    angle(Hundredths::FromFloat(angle_)), action(action_), minerState(minerState_) {}

// Drops z and delegates, so both constructors round alike.
SolutionPlayback::SolutionPlayback(PlaybackItem item_, std::int32_t itemIndex, glm::vec3 pos, float angle_,
                                   PlaybackAction action_, std::int32_t minerState_) :
    SolutionPlayback(item_, itemIndex, glm::vec2(pos.x, pos.y), angle_, action_, minerState_) {}

glm::vec2 SolutionPlayback::ToVector2() const { return {Hundredths::ToFloat(x), Hundredths::ToFloat(y)}; }

// The entry keeps no depth, so the caller supplies z, which passes through unscaled.
glm::vec3 SolutionPlayback::ToVector3(float z) const { return {Hundredths::ToFloat(x), Hundredths::ToFloat(y), z}; }

// The single recorded angle is the turn about the z axis.
glm::vec3 SolutionPlayback::ToEulerAngle() const { return {0.0f, 0.0f, Hundredths::ToFloat(angle)}; }
