/*
 * Turns a JSON list into Stage records, all or nothing: the first bad entry discards the whole
 * list. BesideLevel finds the file from a level's path and turns a failed Read into a warning and
 * an empty list, so the caller can go on.
 */
#include "level/runtime/StageListFile.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "core/Logger.h"

std::optional<std::vector<Stage>> StageListFile::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    // With exceptions off, malformed text gives a discarded value, which is no array and so fails
    // the next check too.
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    if (!list.is_array()) {
        error = file.string() + ": not a list of stages";
        return std::nullopt;
    }
    std::vector<Stage> stages;
    for (const nlohmann::json& entry : list) {
        const auto id = entry.find("id");
        const auto theme = entry.find("theme_index");
        if (!entry.is_object() || id == entry.end() || !id->is_number_integer() ||
            (theme != entry.end() && !theme->is_number_integer())) {
            error = file.string() + ": a stage needs a whole-number id and theme_index";
            return std::nullopt;
        }
        Stage stage;
        stage.id = id->get<int>();
        // Without a theme_index the stage keeps its default.
        if (theme != entry.end()) stage.theme_index = theme->get<int>();
        stages.push_back(stage);
    }
    return stages;
}

std::vector<Stage> StageListFile::BesideLevel(const std::filesystem::path& levelFile) {
    // For content/levels/12.json this gives content/stages.json.
    const std::filesystem::path file = levelFile.parent_path().parent_path() / "stages.json";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    std::string error;
    std::optional<std::vector<Stage>> stages = Read(file, error);
    if (!stages) Logger::Warning(error + "; the level shows the first theme");
    return stages.value_or(std::vector<Stage>{});
}
