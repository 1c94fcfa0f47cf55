#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/records/Stage.h"

// Reads the stage list of content/stages.json (id and theme_index are what a
// level-file run needs). Every problem is one line in `error`.
class StageListFile {
public:
    static std::optional<std::vector<Stage>> Read(const std::filesystem::path& file, std::string& error);
    // The stages.json of the content folder that holds a level file
    // (levels/<id>.json), when there is one.
    static std::vector<Stage> BesideLevel(const std::filesystem::path& levelFile);
};
