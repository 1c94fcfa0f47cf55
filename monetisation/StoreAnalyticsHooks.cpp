/*
 * Forwards level changes to the analytics hub while there is one, and settles the first stage's id
 * in the preferences.
 */
#include "monetisation/StoreAnalyticsHooks.h"

#include <string>

#include "core/NumberText.h"
#include "monetisation/GJAnalyticsManager.h"
#include "platform/Preferences.h"
#include "store/meta/IRemoteValues.h"

void StoreAnalyticsHooks::LevelChanged(int levelId) {
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->LevelChanged(levelId);
}

void StoreAnalyticsHooks::SaveFirstStageID(std::string_view config) {
    std::optional<int> stage;
    if (!config.empty() && config != " ") stage = NumberText::ParseInt(config);
    // Reached also when config holds text that does not parse. If this fails too, the stored id
    // stays untouched.
    if (!stage && remote_) stage = NumberText::ParseInt(remote_->GetValue("first_stage"));
    if (stage) prefs_.SetInt("first_stage_id", *stage);
}
