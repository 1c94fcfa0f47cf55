/*
 * Builds the two database files, the content database and the player database, from a folder of
 * content sources and SQL schemas. Each file is filled under a temporary name, closed and only
 * then renamed to its final one, so a reader does not meet a half-written file. Errors travel as
 * exceptions up to Build, which prints them and returns false; on the way the TempFile guard
 * deletes the unfinished file.
 */
#include "tools/content_builder/ContentBuilder.h"

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "store/db/Database.h"
#include "store/db/RecordTable.h"
#include "tools/content_builder/ContentError.h"
#include "tools/content_builder/ContentSource.h"

namespace fs = std::filesystem;

namespace {

// Stops at the first row that does not insert as exactly one row; the exception then leaves the
// caller's transaction uncommitted.
template <class R>
void InsertAll(Database& db, const std::vector<R>& rows) {
    RecordTable<R> table(db);
    for (const R& row : rows)
        if (table.Insert(row) != 1)
            throw ContentError(db.Path().string() + ": table " + std::string(R::kTable) + ": " + db.LastError());
}

// Runs before any file is created. A stage_id of 0 or less means no stage and passes; a positive
// one must be in stages.json.
void CheckStagesOfLevels(const fs::path& content, const std::vector<Level>& levels, const std::vector<Stage>& stages) {
    std::set<int> known;
    for (const Stage& s : stages) known.insert(s.id);
    for (const Level& l : levels)
        if (l.stage_id > 0 && !known.count(l.stage_id))
            throw ContentError((content / "levels" / (std::to_string(l.id) + ".json")).string() + ": stage " +
                               std::to_string(l.stage_id) + " is not in " + (content / "stages.json").string());
}

fs::path TempFor(const fs::path& target) {
    fs::path temp = target;
    // Appends to the name, giving "PlayerDB.db.building" in the target's own folder, so the rename
    // stays within one file system.
    temp += ".building";
    return temp;
}

// A half-built file never stays behind, whatever stopped the build.
class TempFile {
public:
    explicit TempFile(fs::path path) : path_(std::move(path)) {
        std::error_code ec;
        // Clears what a killed earlier run may have left, since the database is opened in a mode
        // that would also accept an existing file.
        fs::remove(path_, ec);
    }
    ~TempFile() {
        std::error_code ec;
        // After publishing, the temporary name no longer belongs to this build and is left alone.
        if (!published_) fs::remove(path_, ec);
    }
    const fs::path& path() const { return path_; }
    void Published() { published_ = true; }

private:
    fs::path path_;
    bool published_ = false;
};

} // namespace

ContentBuilder::ContentBuilder(fs::path contentFolder, fs::path outputFolder) :
    content_(std::move(contentFolder)), output_(std::move(outputFolder)) {}

bool ContentBuilder::Build() {
    try {
        fs::create_directories(output_);
        const ContentSource source(content_);
        // The files are published one by one: if the player file fails, the new content file is
        // already in place.
        BuildContentFile(output_ / "LocalDB001.db", source);
        BuildPlayerFile(output_ / "PlayerDB.db");
        return true;
    } catch (const std::exception& e) {
        std::cerr << "content build failed: " << e.what() << "\n";
        return false;
    }
}

void ContentBuilder::ApplySchema(Database& db, const fs::path& script) {
    std::ifstream in(script);
    if (!in) throw ContentError(script.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    if (!db.ExecuteScript(text.str())) throw ContentError(script.string() + ": " + db.LastError());
}

void ContentBuilder::Publish(const fs::path& temp, const fs::path& target) {
    std::error_code ec;
    // Replaces an existing target in one step; on failure the old file stays.
    fs::rename(temp, target, ec);
    if (ec) throw ContentError(target.string() + ": " + ec.message());
}

void ContentBuilder::BuildContentFile(const fs::path& file, const ContentSource& source) {
    const auto levels = source.Levels();
    const auto stages = source.Stages();
    CheckStagesOfLevels(content_, levels, stages);
    TempFile building(TempFor(file));
    const fs::path& temp = building.path();
    {
        // The inner block closes the database before the file is renamed.
        Database db;
        if (!db.Open(temp, Database::OpenMode::ReadWriteCreate))
            throw ContentError(temp.string() + ": cannot be created");
        ApplySchema(db, content_ / "schema" / "LocalDB001.sql");
        // Declared after the database, so it is destroyed first. All tables go in together or not
        // at all.
        Transaction transaction(db);
        InsertAll(db, levels);
        // Solutions are read for the levels loaded above, so both tables describe the same set.
        InsertAll(db, source.Solutions(levels));
        InsertAll(db, stages);
        InsertAll(db, source.Products());
        InsertAll(db, source.Texts());
        InsertAll(db, source.AppConfig());
        InsertAll(db, source.Versions());
        if (!transaction.Commit()) throw ContentError(temp.string() + ": " + db.LastError());
    }
    Publish(temp, file);
    // Must follow a successful Publish; if that throws, the guard still removes the temporary
    // file.
    building.Published();
}

void ContentBuilder::BuildPlayerFile(const fs::path& file) {
    TempFile building(TempFor(file));
    const fs::path& temp = building.path();
    {
        // Closed at the end of the block, before the rename, as with the content file.
        Database db;
        if (!db.Open(temp, Database::OpenMode::ReadWriteCreate))
            throw ContentError(temp.string() + ": cannot be created");
        ApplySchema(db, content_ / "schema" / "PlayerDB.sql");
        // The single user row; its balances start at zero.
        if (db.Execute("INSERT INTO User (id, stars, CavesUnlocked, HappinessMeterValue, Furnituredetails, coins, "
                       "isCompensated) VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {std::int64_t{0}, std::int64_t{0}, std::int64_t{0}, std::int64_t{0}, std::string{},
                        std::int64_t{0}, std::int64_t{0}}) != 1)
            throw ContentError(temp.string() + ": " + db.LastError());
    }
    Publish(temp, file);
    building.Published();
}
