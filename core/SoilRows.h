#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// A soil grid drawn as text, one string per row, top row first, one digit
// (0, 1 or 2) per cell: the form level files are written in.
class SoilRows {
public:
    // The grid's cells bottom row first, as the level definition keeps
    // them; nothing and one line in `error` for anything but a full grid.
    static std::optional<std::vector<int>> ToCells(const nlohmann::ordered_json& rows, std::string& error);
};
