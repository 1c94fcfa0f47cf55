/*
 * Parses a drawn grid in one pass, checking each row before its digits are converted and stopping
 * at the first bad one.
 */
#include "core/SoilRows.h"

#include "core/GameGlobals.h"

std::optional<std::vector<int>> SoilRows::ToCells(const nlohmann::ordered_json& rows, std::string& error) {
    const auto count = static_cast<std::size_t>(GameGlobals::soilRows);
    const auto columns = static_cast<std::size_t>(GameGlobals::soilColumns);
    if (!rows.is_array() || rows.size() != count) {
        error = "\"soilRows\" must be " + std::to_string(count) + " texts";
        return std::nullopt;
    }
    std::vector<int> cells(count * columns, 0);
    for (std::size_t i = 0; i < count; ++i) {
        // An entry that is not text becomes an empty line, which the length check below rejects.
        const std::string line = rows[i].is_string() ? rows[i].get<std::string>() : std::string{};
        if (line.size() != columns || line.find_first_not_of("012") != std::string::npos) {
            error = "soil row " + std::to_string(i + 1) + " must be " + std::to_string(columns) + " cells of 0, 1 or 2";
            return std::nullopt;
        }
        const std::size_t row = count - 1 - i; // the first line is the top row
        // The check above leaves only the digits 0 to 2, so subtracting '0' gives the cell value.
        for (std::size_t x = 0; x < columns; ++x) cells[x + row * columns] = line[x] - '0';
    }
    return cells;
}
