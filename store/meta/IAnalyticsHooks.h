#pragma once
#include <string_view>

// The analytics and A/B calls of the store and the player data.
class IAnalyticsHooks {
public:
    virtual ~IAnalyticsHooks() = default;
    virtual void LevelChanged(int levelId) = 0;
    // Stores the first stage of the player's experiment under "first_stage_id".
    virtual void SaveFirstStageID(std::string_view config) = 0;
};
