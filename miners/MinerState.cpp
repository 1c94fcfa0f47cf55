/*
 * Turns a miner state into readable text for log lines.
 */
#include "miners/MinerState.h"

#include <array>

std::string MinerStateName(MinerState state) {
    static constexpr std::array<const char*, 16> kNames = {
        "idle",          "walking",  "pushing",      "turning", "jumping", "sliding", "falling",  "crashing",
        "startClimbing", "climbing", "stopClimbing", "exiting", "dead",    "waiting", "drilling", "picking",
    };
    // Names are found by position, matching the enum's numbers. A negative value becomes a huge
    // index and, like 16, is printed as its number.
    const auto i = static_cast<std::size_t>(state);
    return i < kNames.size() ? kNames[i] : std::to_string(static_cast<int>(state));
}
