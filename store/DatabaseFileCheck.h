#pragma once
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Tells a usable database file from a missing, truncated or foreign one.
class DatabaseFileCheck {
public:
    struct Result {
        bool ok = false;
        std::string problem; // empty when ok
    };

    // The file opens (rolling back what a killed session left unfinished),
    // passes SQLite's integrity check and holds the tables.
    static Result Check(const std::filesystem::path& file, const std::vector<std::string_view>& tables);

    static const std::vector<std::string_view>& ContentTables();
    static const std::vector<std::string_view>& PlayerTables();
};
