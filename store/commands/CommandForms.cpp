/*
 * Maps each server command to its script and field names, and builds the form that a command
 * posts. A command passes the same CommandForm to Build and to its Post call. Values carry no
 * names of their own: Build pairs them with the entry's fields purely by position, so the table
 * and the commands' value lists must change together.
 */
#include "store/commands/CommandForms.h"

#include "core/Logger.h"

// The table is built on the first call and lives until the program ends, so references handed out
// by Of can be kept.
const std::vector<CommandForms::Entry>& CommandForms::All() {
    using F = CommandForm;
    // Rows must stand in the order of the CommandForm enumerators, because Of uses the enum value
    // as an index: SyncLevels is 0, SyncStages 1, GetSpecificLevel 9. Two swapped rows would give
    // each form the other's script and fields. Field order also differs between similar rows:
    // last_sync comes third for SyncLevels but first for SyncStages, so a value list cannot be
    // copied from one command to another.
    static const std::vector<Entry> entries = {
        {F::SyncLevels, "SyncLevelsCommand", "sync_levels.php", {"user_id", "unity_editor", "last_sync"}},
        {F::SyncStages, "SyncStagesCommand", "sync_stages.php", {"last_sync", "user_id", "unity_editor"}},
        {F::SyncAllSolutions,
         "SyncAllSolutionsCommand",
         "sync_solutions.php",
         {"unity_editor", "last_sync", "user_id", "limit"}},
        {F::SyncProducts,
         "SyncProductsCommand",
         "sync_products.php",
         {"last_sync", "user_id", "device_type", "unity_editor"}},
        {F::SyncAppConfig, "SyncAppConfigCommand", "sync_app_config.php", {"last_sync", "user_id"}},
        {F::SyncMyLevels,
         "SyncMyLevelsCommand",
         "wizards/sync_my_levels.php",
         {"user_id", "last_sync", "get_solutions"}},
        {F::SyncShowroom, "SyncShowroomCommand", "wizards/sync_showroom.php", {"user_id", "last_sync"}},
        {F::SyncSolution,
         "SyncSolutionCommand",
         "wizards/sync_solution.php",
         {"user_id", "level_id", "last_change", "user_id"}},
        {F::GetSolution, "GetSolutionCommand", "get_solution.php", {"user_id", "level_id"}},
        {F::GetSpecificLevel,
         "GetSpecificLevelCommand",
         "wizards/get_specific_level.php",
         {"user_id", "last_level_change", "level_id"}},
        {F::GetCurrentDate, "GetCurrentDate", "get_current_date.php", {}},
        {F::SetLvlRating, "SetLvlRatingCommand", "wizards/set_level_rating.php", {"user_id", "level_id", "rating"}},
        {F::UpdateCaveLvl, "UpdateCaveLvlCommand", "set_CavesUnlocked.php", {"user_id", "CavesUnlocked"}},
        {F::UpdateDeviceToken,
         "UpdateDeviceTokenCommand",
         "set_device_token.php",
         {"user_id", "device_type", "device_token"}},
        {F::UpdateHappinessPoints,
         "UpdateHappinessPointsCommand",
         "set_HappinessMeterValue.php",
         {"user_id", "HappinessMeterValue"}},
        {F::UpdateLvlRestart, "UpdateLvlRestartCommand", "level_restart.php", {"user_id", "level_id"}},
        {F::UpdateLvlSolutionUnlocked,
         "UpdateLvlSolutionUnlockedCommand",
         "level_solution_unlocked.php",
         {"user_id", "level_id"}},
        {F::UpdateStars, "UpdateStarsCommand", "set_currencystars.php", {"user_id", "stars"}},
        {F::UploadCoins, "UploadCoinsCommand", "set_coins.php", {"user_id", "coins"}},
        {F::UploadTotalCoins, "UploadTotalCoinsCommand", "set_coins_total.php", {"user_id", "coins_total"}},
        {F::ConsumeSolution, "ConsumeSolutionCommand", "consume_solutions.php", {"user_id", "solutions"}},
        {F::ReportLvlSkipped, "ReportLvlSkippedCommand", "level_skipped.php", {"user_id", "level_id", "skipped"}},
        {F::UpdateFurnitureStates,
         "UpdateFurnitureStatesCommand",
         "set_FurnitureDetails.php",
         {"user_id", "Furnituredetails"}},
        {F::UploadLvlStats,
         "UploadLvlStatsCommand",
         "set_levelstats.php",
         {"user_id", "level_id", "unlocked", "solved", "solution_unlocked", "time_spent", "restarts", "solved_times",
          "stars", "p1", "p2", "cohort", "first_app_version", "solved_levels", "important"}},
        {F::UserSignIn,
         "UserSignInCommand",
         "signin.php",
         {"user_id", "version", "device_type", "app_version", "cohort", "first_app_version", "solved_levels",
          "country_code", "language_code", "device_model", "last_login", "unity_editor", "initial_sol"}},
        {F::GooglePlayLogin,
         "GooglePlayLoginCommand",
         "login_with_googleplay.php",
         {"user_id", "version", "device_type", "app_version", "first_app_version", "country_code", "language_code",
          "device_model", "googleplay_id", "username", "last_login", "initial_sol"}},
        {F::GameCenterLogin,
         "GameCenterLoginCommand",
         "login_with_gamecenter.php",
         {"user_id", "version", "device_type", "app_version", "first_app_version", "language_code", "device_model",
          "gamecenter_id", "username", "last_login", "initial_sol"}},
    };
    return entries;
}

// The `form` member of the entry is not consulted here, so a new enumerator needs its row at the
// same position in the table.
const CommandForms::Entry& CommandForms::Of(CommandForm form) { return All()[static_cast<std::size_t>(form)]; }

WWWFormWithChecksum CommandForms::Build(CommandForm form, std::span<const Value> values) {
    const Entry& entry = Of(form);
    WWWFormWithChecksum out;
    // Absent values count too: SyncLevels needs three values even when the editor flag is off. A
    // wrong count is logged and yields a form without fields, since pairing the values anyway
    // could put them under the wrong names. GetCurrentDate passes with zero values for zero
    // fields.
    if (values.size() != entry.fields.size()) {
        Logger::Error(":: CommandForms :: " + std::string(entry.command) + " got " + std::to_string(values.size()) +
                      " values for " + std::to_string(entry.fields.size()) + " fields");
        return out;
    }
    // The equal counts checked above keep this iterator within the field list for every value.
    auto name = entry.fields.begin();
    for (const Value& value : values) {
        // An absent value matches neither branch and adds nothing, whereas an empty text or a 0 is
        // still sent as a field.
        if (const auto* text = std::get_if<std::string>(&value))
            out.AddField(*name, *text);
        else if (const auto* number = std::get_if<int>(&value))
            out.AddField(*name, *number);
        // The name moves on even when the value was absent. For SyncLevels with {id, Flag(false),
        // date} the form gets user_id and last_sync; without this step the date would land under
        // unity_editor.
        ++name;
    }
    return out;
}
