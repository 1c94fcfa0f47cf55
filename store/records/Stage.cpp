/*
 * Decides whether a stage is open, from its state and two optional entries in the JSON text of
 * stagedata. IsReleased joins the version check and the date check, and each of them parses
 * stagedata afresh through StageData. An entry that is missing or unreadable does not hold the
 * stage back.
 */
#include "store/records/Stage.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include <nlohmann/json.hpp>

#include "core/Logger.h"
#include "store/AppVersion.h"
#include "store/DbDate.h"

namespace {

// The stagedata object, or nothing when it is empty or not an object.
std::optional<nlohmann::json> StageData(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return std::nullopt;
    // The last argument turns exceptions off, so broken JSON comes back as a discarded value,
    // which the next check catches.
    auto json = nlohmann::json::parse(text.begin() + static_cast<long>(begin), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

} // namespace

bool Stage::NeedToUpdateAppVersion(const StageReleaseRules& rules) const {
    // The unlock-all setting lifts the version requirement here; the release date is still checked
    // separately.
    if (rules.allLevelsUnlocked) return false;
    const auto data = StageData(stagedata);
    if (!data || !data->contains("required_app_version")) return false;
    const auto& member = (*data)["required_app_version"];
    // Checked before get<std::string>, which would throw on a number such as 1.2.
    if (!member.is_string()) {
        Logger::Warning("required_app_version was not in json:" + member.dump());
        return false;
    }
    const std::string required = member.get<std::string>();
    if (required.empty()) return false;
    const auto needed = AppVersion::Parse(required);
    const auto have = AppVersion::ParseAppVersionForStage(rules.appVersion);
    // A version text that does not read can lock nobody out.
    if (!needed || !have) {
        Logger::Warning("stage " + std::to_string(id) + " has an unreadable version: " + required + " / " +
                        rules.appVersion);
        return false;
    }
    // Strictly less, so an app at exactly the required version passes.
    if (*have < *needed) {
        Logger::Log("stage " + std::to_string(id) + " requires app version:" + required);
        return true;
    }
    return false;
}

int Stage::SecondsTilRelease(bool /*betaTesterBypassed*/, const StageReleaseRules& rules) const {
    if (rules.isBetaTester) return 0;
    const auto data = StageData(stagedata);
    if (!data || !data->contains("release_date") || !(*data)["release_date"].is_string()) return 0;
    const auto release = DbDate::ParseUtc((*data)["release_date"].get<std::string>());
    if (!release) {
        Logger::Warning("stage " + std::to_string(id) + " has an unreadable release_date");
        return 0;
    }
    // Positive while the release lies ahead: 90 seconds before it gives 90, an hour after it gives
    // -3600. The cast drops fractions, so half a second left already counts as 0.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(*release - rules.now).count();
    // A date more than about 68 years away exceeds an int; clamping keeps its sign, which
    // IsReleased relies on.
    return static_cast<int>(std::clamp<long long>(seconds, INT_MIN, INT_MAX));
}

bool Stage::IsReleased(bool betaTesterBypassed, const StageReleaseRules& rules) const {
    return state == 2 && !NeedToUpdateAppVersion(rules) && SecondsTilRelease(betaTesterBypassed, rules) <= 0;
}
