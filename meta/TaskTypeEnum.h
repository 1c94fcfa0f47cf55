#pragma once

// Kinds of daily task; only the values that play reports are listed so far.
enum class TaskTypeEnum {
    Jump = 0,
    Slide = 1,
    FastForward = 2,
    DropBoulder = 3,
    ExplodeBarrel = 4,
    CollectCoinsFromLevels = 6,
    CompleteLevels = 7,
    CompleteMine = 11,
    UseCoinMultiplier = 13,
    LandMultiplierOn5 = 14,
    UseFastForwardInLevels = 16,
    LandMultiplierOn3 = 18,
    LandMultiplierOn2 = 19,
    LandMultiplierOn4 = 20,
    CollectCoins = 21,
};
