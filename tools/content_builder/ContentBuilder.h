#pragma once
#include <filesystem>

class Database;
class ContentSource;

// Writes the packaged content file and the empty player file. Each file is
// built under a temporary name and renamed when complete, so an interrupted
// build never leaves a file that looks finished.
class ContentBuilder {
public:
    ContentBuilder(std::filesystem::path contentFolder, std::filesystem::path outputFolder);
    // False (with the fault printed) when a content file is faulty or a write failed.
    bool Build();

private:
    void BuildContentFile(const std::filesystem::path& file, const ContentSource& source);
    void BuildPlayerFile(const std::filesystem::path& file);
    static void ApplySchema(Database& db, const std::filesystem::path& script);
    static void Publish(const std::filesystem::path& temp, const std::filesystem::path& target);

    std::filesystem::path content_;
    std::filesystem::path output_;
};
