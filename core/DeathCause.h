#pragma once

// What killed a miner, as far as the game can tell; the game-over screen
// names it.
enum class DeathCause {
    Unknown,
    Fall, // a landing too hard, or a fall that never ended
    Hit,  // struck by a falling or flying object
    Lava,
    Drowned,
    Blast,
    Monster,
};
