/*
 * Turns a kind of motion into a name for the log, or into its number when it is out of range.
 */
#include "miners/motions/BehaviourTypeCoroutine.h"

#include <array>

std::string BehaviourTypeCoroutineName(BehaviourTypeCoroutine type) {
    // One entry per kind in enum order; a missing one would be a null pointer.
    static constexpr std::array<const char*, kBehaviourTypeCoroutineCount> kNames = {
        "TURN", "CELEBRATE", "EXIT", "START_CLIMB", "FINISH_CLIMB", "START_DRILLING", "START_PICKING", "BURN"};
    const auto i = static_cast<std::size_t>(type);
    return i < kNames.size() ? kNames[i] : std::to_string(static_cast<int>(type));
}
