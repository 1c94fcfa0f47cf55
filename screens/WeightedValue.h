#pragma once
#include <string>

// One entry of the home-screen gift draw: a label, its weight and the gift it gives.
struct WeightedValue {
    std::string value;
    int weight = 0;
    int rewardID = 0;
};
