#pragma once
#include <string>
#include <vector>

#include "platform/Preferences.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"

// The main map's levels in play order, and a player who has won the first
// `solved` of them one after another, as play leaves the store: each level
// unlocked before it is solved, the next one unlocked and current.
namespace mainmap {

inline std::vector<int> Levels(LocalDB& db) {
    std::vector<int> ids;
    for (const Stage& stage : db.GetStages(1))
        for (const Level& level : db.GetStageLevels(stage.id)) ids.push_back(level.id);
    return ids;
}

inline std::vector<int> StageSizes(LocalDB& db) {
    std::vector<int> sizes;
    for (const Stage& stage : db.GetStages(1)) sizes.push_back(static_cast<int>(db.GetStageLevels(stage.id).size()));
    return sizes;
}

inline int SolveInOrder(LocalDB& db, PlayerData& player, platform::Preferences& prefs, int solved) {
    const std::vector<int> ids = Levels(db);
    for (int i = 0; i < solved && i < static_cast<int>(ids.size()); ++i) {
        db.UnlockLevel(ids[static_cast<std::size_t>(i)], false);
        db.DidSolveLevel(ids[static_cast<std::size_t>(i)], {});
    }
    const int current = ids.at(static_cast<std::size_t>(solved));
    db.UnlockLevel(current, false);
    player.level_id = current;
    prefs.SetInt("level_id", current);
    return current;
}

// A player who has played before: past the tutorial's first steps.
inline void Returning(platform::Preferences& prefs) {
    prefs.SetString("user_id", "17");
    prefs.SetInt("ftue_level", 4);
}

} // namespace mainmap
