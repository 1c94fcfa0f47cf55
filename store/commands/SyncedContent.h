#pragma once
#include <nlohmann/json.hpp>

class LocalDB;

// Writes the elements of a sync reply into the content file; elements
// without an id are skipped.
class SyncedContent {
public:
    static int ApplyLevels(LocalDB& db, const nlohmann::json& levels);
    static int ApplySolutions(LocalDB& db, const nlohmann::json& solutions, bool logEach = false);
    static void ApplyStages(LocalDB& db, const nlohmann::json& stages);
    static void ApplyProducts(LocalDB& db, const nlohmann::json& products);
    static void ApplyComments(LocalDB& db, const nlohmann::json& comments);
    // One solution element {level_id, solution, last_change}.
    static bool ApplySolution(LocalDB& db, const nlohmann::json& element);
};
