#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "store/LocalDB.h"
#include "store/db/RecordMapping.h"

// The player file's single User row (id 0). The "gold" column that the first
// start adds is mapped by no field.
struct LocalDB::User {
    static constexpr std::string_view kTable = "User";
    static constexpr std::string_view kKey = "id";

    int id = 0;
    int stars = 0;
    int CavesUnlocked = 0;
    int HappinessMeterValue = 0;
    std::string Furnituredetails;
    int coins = 0;
    int isCompensated = 0;

    static auto Fields() {
        return std::make_tuple(
            Col("id", &User::id), Col("stars", &User::stars), Col("CavesUnlocked", &User::CavesUnlocked),
            Col("HappinessMeterValue", &User::HappinessMeterValue), Col("Furnituredetails", &User::Furnituredetails),
            Col("coins", &User::coins), Col("isCompensated", &User::isCompensated));
    }
};
