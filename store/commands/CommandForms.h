#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "store/server/WWWFormWithChecksum.h"

// The scripts of the server commands and the sign-ins and the names of their fields, in the
// order the server reads them. A command hands its values in the same order;
// an absent value (the optional editor flag) leaves its field out.
enum class CommandForm {
    SyncLevels,
    SyncStages,
    SyncAllSolutions,
    SyncProducts,
    SyncAppConfig,
    SyncMyLevels,
    SyncShowroom,
    SyncSolution,
    GetSolution,
    GetSpecificLevel,
    GetCurrentDate,
    SetLvlRating,
    UpdateCaveLvl,
    UpdateDeviceToken,
    UpdateHappinessPoints,
    UpdateLvlRestart,
    UpdateLvlSolutionUnlocked,
    UpdateStars,
    UploadCoins,
    UploadTotalCoins,
    ConsumeSolution,
    ReportLvlSkipped,
    UpdateFurnitureStates,
    UploadLvlStats,
    UserSignIn,
    GooglePlayLogin,
    GameCenterLogin,
};

class CommandForms {
public:
    // A text, an integer, or nothing (the field is left out).
    using Value = std::variant<std::monostate, std::string, int>;

    struct Entry {
        CommandForm form;
        std::string_view command;
        std::string_view script;
        std::vector<std::string_view> fields;
    };

    static const std::vector<Entry>& All();
    static const Entry& Of(CommandForm form);
    // The form with `values` under the entry's field names; the counts must match.
    static WWWFormWithChecksum Build(CommandForm form, std::span<const Value> values);
    static WWWFormWithChecksum Build(CommandForm form, std::initializer_list<Value> values) {
        return Build(form, std::span<const Value>(values.begin(), values.size()));
    }
    // The editor flag: 1 when set, otherwise left out.
    static Value Flag(bool set) { return set ? Value(1) : Value(); }
};
