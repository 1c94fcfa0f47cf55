/*
 * Holds one stage row, its column mapping and the questions asked about its release. The answers
 * depend on the row and on the StageReleaseRules passed in, so the caller chooses the app version,
 * the tester flag and the time to judge by.
 */
#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "store/db/RecordMapping.h"
#include "store/records/StageReleaseRules.h"

// A stage of a map; its stagedata may hold "release_date" and "required_app_version".
struct Stage {
    static constexpr std::string_view kTable = "Stage";
    static constexpr std::string_view kKey = "id";

    int id = 0;
    std::string title;
    std::string last_change;
    // IsReleased accepts the value 2 and no other.
    int state = 0;
    int theme_index = 0;
    std::string stagedata;
    int required_score_to_unlock = 0;
    int picker_id = 0;
    float sort_order = 0.0f;

    static auto Fields() {
        return std::make_tuple(Col("id", &Stage::id), Col("title", &Stage::title),
                               Col("last_change", &Stage::last_change), Col("state", &Stage::state),
                               Col("theme_index", &Stage::theme_index), Col("stagedata", &Stage::stagedata),
                               Col("required_score_to_unlock", &Stage::required_score_to_unlock),
                               Col("picker_id", &Stage::picker_id), Col("sort_order", &Stage::sort_order));
    }

    // The closing bracket is missing in the game's own log form.
    std::string ToString() const { return "[stage id: Id=" + std::to_string(id); }

    // True when the required version reads and is higher than the app's; without a readable
    // requirement it is false.
    bool NeedToUpdateAppVersion(const StageReleaseRules& rules) const;
    // Zero or less means the date does not hold the stage back; beta testers and stages without a
    // readable date get 0.
    int SecondsTilRelease(bool betaTesterBypassed, const StageReleaseRules& rules) const;
    bool IsReleased(bool betaTesterBypassed, const StageReleaseRules& rules) const;
};
