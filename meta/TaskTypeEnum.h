#pragma once

// Kinds of daily task; only the values that play reports are listed so far.
enum class TaskTypeEnum {
    Jump = 0,
    Slide = 1,
    FastForward = 2,
    DropBoulder = 3,
    ExplodeBarrel = 4,
    CollectCoinsFromLevels = 6,
    UseFastForwardInLevels = 16,
    CollectCoins = 21,
};
