#pragma once
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "store/records/Level.h"
#include "store/records/LevelSolution.h"
#include "store/records/Localization.h"
#include "store/records/Product.h"
#include "store/records/Stage.h"
#include "store/records/Version.h"
#include "store/records/app_config.h"

// Reads the reviewable content folder into table rows, checking each file.
// Any fault throws ContentError naming the file.
class ContentSource {
public:
    explicit ContentSource(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::vector<Level> Levels() const;
    // solutions/<level id>.txt: a recorded solution of one of `levels`, stored
    // compressed and dated like its level.
    std::vector<LevelSolution> Solutions(const std::vector<Level>& levels) const;
    std::vector<Stage> Stages() const;
    std::vector<Product> Products() const;
    std::vector<Localization> Texts() const;
    std::vector<app_config> AppConfig() const;
    std::vector<Version> Versions() const;

private:
    nlohmann::ordered_json Read(const std::filesystem::path& file) const;
    std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder) const;
    std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, const char* extension) const;

    std::filesystem::path folder_;
};
