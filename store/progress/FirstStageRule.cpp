/*
 * Moves a new player to the starting level picked by a remote experiment. The stage id kept in the
 * preferences is looked up in a remote list of stage:level pairs, and a match replaces the default
 * first stage and level. The pairs must be read before the player is moved, because the move
 * compares against the fields they fill. Without a remote service or with an empty list those
 * fields keep what they held.
 */
#include "store/progress/FirstStageRule.h"

#include <charconv>
#include <string>
#include <string_view>

#include "core/Logger.h"
#include "platform/Preferences.h"
#include "store/PlayerData.h"
#include "store/meta/IAnalyticsHooks.h"
#include "store/meta/IRemoteValues.h"
#include "store/progress/LevelUnlocks.h"
#include "store/progress/ProgressContext.h"

namespace {
constexpr std::string_view kFirstStagePref = "first_stage_id";
constexpr std::string_view kPairsKey = "first_level_id_by_stage";

// Spaces around the number are allowed, but the rest must be used up: " 12 " gives 12, while
// "12x", an empty text or a value too large for int is refused.
bool ReadInt(std::string_view text, int& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
} // namespace

int FirstStageRule::ChosenFirstStage() {
    if (ctx_.prefs.GetInt(kFirstStagePref, -1) == -1 && ctx_.services.analytics)
        ctx_.services.analytics->SaveFirstStageID("");
    return ctx_.prefs.GetInt(kFirstStagePref, 0);
}

void FirstStageRule::ReadStagePairs(int chosen) {
    const std::string pairs = ctx_.services.remote ? ctx_.services.remote->GetValue(kPairsKey) : std::string();
    std::string_view rest = pairs;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view pair = rest.substr(0, comma);
        // Without a comma the rest becomes empty, which ends the loop after the last pair.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const size_t colon = pair.find(':');
        if (colon == std::string_view::npos) continue;
        int stage = 0;
        int level = 0;
        if (!ReadInt(pair.substr(0, colon), stage) || !ReadInt(pair.substr(colon + 1), level)) {
            Logger::Error("first_level_id_by_stage: unreadable pair '" + std::string(pair) + "'");
            continue;
        }
        if (stage == chosen) {
            first_stage_id = chosen;
            first_level_id = level;
        } else {
            hiddenStage = stage;
        }
    }
}

void FirstStageRule::updateStageFirstLevel() {
    ReadStagePairs(ChosenFirstStage());
    PlayerData& player = ctx_.player;
    const int current = player.level_id;
    // The solved test stands last because it creates a statistics row for a level that has none.
    if (current == GameGlobals::first_level_id && current != first_level_id && !unlocks_.IsLevelSolved(current)) {
        player.level_id = first_level_id;
        if (player.next_level_id == GameGlobals::first_level_id) player.next_level_id = first_level_id;
    }
}
