#pragma once
#include "core/RewardTypeEnum.h"

// A reward: its kind and how many.
struct RewardVO {
    RewardVO() = default;
    RewardVO(RewardTypeEnum type, int quantity) : RewardType(type), RewardQuantity(quantity) {}

    RewardTypeEnum RewardType = RewardTypeEnum::None;
    int RewardQuantity = 0;

    bool operator==(const RewardVO&) const = default;
};
