/*
 * Caches each level's coin count by id and parses the definition again only when last_change
 * differs.
 */
#include "screens/LevelCoinCounts.h"

#include "core/LevelData.h"
#include "store/records/Level.h"

int LevelCoinCounts::Get(const Level& level) {
    auto found = counts_.find(level.id);
    if (found != counts_.end() && found->second.last_change == level.last_change) return found->second.coins;
    ++reads_;
    int coins = 0;
    // A definition that does not parse is cached as zero coins.
    if (std::optional<LevelData> data = LevelData::FromJson(level.leveldata)) {
        data->GetCoinsCountInCurrentLevel();
        coins = data->LevelCoinCount;
    }
    counts_[level.id] = {level.last_change, coins};
    return coins;
}
