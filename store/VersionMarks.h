#pragma once
#include <string>
#include <string_view>

#include "store/db/Database.h"

// The Version table of both files: sync marks (kept in both) and upgrade marks
// (player file only).
class VersionMarks {
public:
    VersionMarks(Database& player, Database& content) : player_(player), content_(content) {}

    bool CheckDBVersion(std::string_view name);
    void UpdateDBVersion(std::string_view name);
    // The later of the two files' marks once the player file holds one.
    std::string GetVersion(std::string_view name);
    void UpdateVersion(std::string_view name, std::string_view last_change);

    static void UpdateVersion(Database& connection, std::string_view name, std::string_view last_change);
    static std::string GetVersion(Database& connection, std::string_view name);

private:
    static std::optional<std::string> Mark(Database& connection, std::string_view name);

    Database& player_;
    Database& content_;
};
