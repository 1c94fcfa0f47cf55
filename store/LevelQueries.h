#pragma once
#include <optional>
#include <string>
#include <vector>

#include "store/db/Database.h"
#include "store/records/Level.h"

// Reads and writes of the content file's Level table.
class LevelQueries {
public:
    explicit LevelQueries(Database& content) : db_(content) {}

    std::optional<Level> GetLevelForID(int level_id);
    std::vector<Level> GetLevelsForID(int level_id);
    int GetStageIDforLevel(int level_id);
    int GetDiffcultyOfLevelID(int level_id);
    std::vector<Level> GetStageLevels(int stage_id, int minState);

    void UpdateLevel(int level_id, int stage_id, int creator, const std::string& last_change, int state,
                     const std::string& leveldata, int difficulty, float sort_order, int uploaded);
    void InsertNewLevel(int level_id, int stage_id, float sort_order, int state, int creator);
    void UpdateLevelData(int level_id, const std::string& leveldata, int uploaded);
    void UpdateLevelState(int level_id, int state, int uploaded);
    void UpdateLevelLastChange(int level_id, const std::string& last_change);

    std::vector<Level> GetLevelsByCreator(int creator);
    std::vector<Level> GetLevelsByCreatorExcludingLive(int creator);
    int FindNextLevelByMe(int level_id, int creator);
    int FindPrevLevelByMe(int level_id, int creator);
    std::optional<Level> GetMostRecentLevelChanged();
    // Review levels of the showroom changed from fromDay to before the day after today.
    std::vector<Level> GetShowroomLevels(const std::string& fromDay, const std::string& tomorrow);
    // Drops the solutions and the levels outside the maps (but level 999), then compacts the file.
    void RemoveLevelsNotLive();

private:
    Database& db_;
};
