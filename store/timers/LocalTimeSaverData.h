#pragma once
#include <string>

#include <nlohmann/json.hpp>

// One saved countdown: its key and the server time it ends at.
struct LocalTimeSaverData {
    std::string timerId;
    std::string targetTime;

    const std::string& TimerId() const { return timerId; }
    const std::string& TargetTime() const { return targetTime; }
    std::string ToString() const { return ":: Timer Id : " + timerId + " :: Target Time : " + targetTime; }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalTimeSaverData, timerId, targetTime)
