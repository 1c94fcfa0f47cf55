#pragma once
#include "store/meta/IAnalyticsHooks.h"

namespace platform {
class Preferences;
}
class IRemoteValues;

// The store's and the player data's analytics and A/B calls.
class StoreAnalyticsHooks : public IAnalyticsHooks {
public:
    StoreAnalyticsHooks(platform::Preferences& prefs, const IRemoteValues* remote) : prefs_(prefs), remote_(remote) {}

    void LevelChanged(int levelId) override;
    // A usable experiment value is stored as it is; otherwise the remote "first_stage".
    void SaveFirstStageID(std::string_view config) override;

private:
    platform::Preferences& prefs_;
    const IRemoteValues* remote_;
};
