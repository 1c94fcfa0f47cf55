/*
 * Turns the elements of server replies into rows of the local database, one element at a time.
 * Each method reads the fields through ReplyValues, so a missing field becomes 0 or an empty text
 * and does not stop the rest. The sync commands pass in the arrays they have picked from their
 * replies, and an empty array writes nothing.
 */
#include "store/commands/SyncedContent.h"

#include "core/Logger.h"
#include "store/LocalDB.h"
#include "store/commands/ReplyValues.h"

using RV = ReplyValues;

int SyncedContent::ApplyLevels(LocalDB& db, const nlohmann::json& levels) {
    int applied = 0;
    for (const nlohmann::json& e : levels) {
        const auto id = RV::Int(e, "id");
        // The id is the one field without a fallback, since 0 would write to a row the server
        // never named.
        if (!id) continue;
        db.UpdateLevel(*id, RV::Int(e, "stage_id", 0), RV::Int(e, "creator", 0), RV::Text(e, "last_change"),
                       RV::Int(e, "state", 0), RV::Text(e, "leveldata"), RV::Int(e, "difficulty", 0),
                       RV::Float(e, "sort_order"), 1);
        ++applied;
    }
    // Counts the elements handed to the database, not rows known to have changed; for five
    // elements of which one has no id it gives 4.
    return applied;
}

// Shared by the list version below and by the sync of a single solution, whose whole reply is one
// element. False means that no level id could be read.
bool SyncedContent::ApplySolution(LocalDB& db, const nlohmann::json& e) {
    const auto id = RV::Int(e, "level_id");
    if (!id) return false;
    db.UpdateSolution(*id, RV::Text(e, "solution"), RV::Text(e, "last_change"), 1);
    return true;
}

int SyncedContent::ApplySolutions(LocalDB& db, const nlohmann::json& solutions, bool logEach) {
    int applied = 0;
    for (const nlohmann::json& e : solutions) {
        if (!ApplySolution(db, e)) continue;
        if (logEach) Logger::Log("UpdateSolution =" + RV::Text(e, "level_id"));
        ++applied;
    }
    return applied;
}

void SyncedContent::ApplyStages(LocalDB& db, const nlohmann::json& stages) {
    for (const nlohmann::json& e : stages) {
        const auto id = RV::Int(e, "id");
        if (!id) continue;
        db.UpdateStage(*id, RV::Text(e, "title"), RV::Text(e, "last_change"), RV::Int(e, "state", 0),
                       RV::Int(e, "theme_index", 0), RV::Text(e, "stagedata"),
                       RV::Int(e, "required_score_to_unlock", 0), RV::Float(e, "sort_order"),
                       RV::Int(e, "picker_id", 0));
    }
}

void SyncedContent::ApplyProducts(LocalDB& db, const nlohmann::json& products) {
    for (const nlohmann::json& e : products) {
        const std::string pack = RV::Text(e, "pack_name");
        // Packs are matched by name rather than by id, so an element without a name has no row to
        // go to.
        if (pack.empty()) continue;
        // Only existing rows are updated; a pack the local table lacks is not added. The counts
        // are widened because a bound integer has to be a 64-bit one.
        LocalDB::ExecuteNonQuery(
            db.ContentConnection(), "UPDATE Product SET solutions = ?, rewarded_video = ? WHERE pack_name = ?",
            {std::int64_t{RV::Int(e, "solutions", 0)}, std::int64_t{RV::Int(e, "rewarded_video", 0)}, pack});
    }
}

void SyncedContent::ApplyComments(LocalDB& db, const nlohmann::json& comments) {
    for (const nlohmann::json& e : comments) {
        const auto id = RV::Int(e, "id");
        if (!id) continue;
        db.UpdateLevelFeedback(*id, RV::Int(e, "user_id", 0), RV::Int(e, "level_id", 0), RV::Text(e, "comment"),
                               RV::Text(e, "date"), RV::Text(e, "username"));
    }
}
