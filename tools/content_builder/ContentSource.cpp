/*
 * Turns the content folder's JSON and solution files into typed record rows, stopping at the first
 * fault by throwing. The public methods share only the folder path, so they can run in any order,
 * except that Solutions needs the rows from Levels to check ids and copy dates. JSON goes through
 * Read for parsing, then each method checks the shape, fills rows field by field, and tests
 * whatever spans several rows, such as repeated keys or a missing English text. Level files are
 * handed on to LevelFile, which does their field checks.
 */
#include "tools/content_builder/ContentSource.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <type_traits>

#include "core/JsonText.h"
#include "core/solution/SolutionCodec.h"
#include "platform/SafeFile.h"

#include "tools/content_builder/ContentError.h"
#include "tools/content_builder/LevelFile.h"

namespace fs = std::filesystem;

namespace {

// A member of the named type, or the fallback when absent; any other type,
// or a number out of range, stops the build naming the file and the field.
template <class T>
T Get(const fs::path& file, const nlohmann::ordered_json& json, const char* key, T fallback) {
    // Checked here so that callers can loop over a list without testing its items: a bare number
    // or string in stages.json fails on its first field.
    if (!json.is_object()) throw ContentError(file.string() + ": every entry must be an object");
    std::string error;
    bool ok = false;
    // The type of the fallback picks the reader, so the argument's exact type matters: 0 reads an
    // integer, 0.0f a float, and std::string{} a text. A plain literal "" would deduce const char*
    // instead of std::string.
    if constexpr (std::is_same_v<T, int>)
        ok = JsonText::ReadInt(json, key, fallback, error);
    else if constexpr (std::is_same_v<T, float>)
        ok = JsonText::ReadFloat(json, key, fallback, error);
    else
        ok = JsonText::ReadText(json, key, fallback, error);
    if (!ok) throw ContentError(file.string() + ": " + error);
    // The reader writes into the by-value parameter, so it now holds either the value read or the
    // untouched fallback.
    return fallback;
}

// Throws when two rows give the same key. The call to rows.front() sits inside decltype and is
// never evaluated, so an empty list is fine.
template <class R, class Key>
void RequireUnique(const fs::path& file, const std::vector<R>& rows, Key key) {
    std::set<decltype(key(rows.front()))> seen;
    for (const R& row : rows)
        if (!seen.insert(key(row)).second) throw ContentError(file.string() + ": a row's key appears twice");
}

} // namespace

nlohmann::ordered_json ContentSource::Read(const fs::path& file) const {
    std::string error;
    auto json = JsonText::ReadFile(file, error);
    if (!json) throw ContentError(error);
    // Dereferencing the optional gives an lvalue, so the move is needed to hand over the parsed
    // tree without copying it.
    return std::move(*json);
}

std::vector<fs::path> ContentSource::JsonFilesIn(const fs::path& folder) const { return FilesIn(folder, ".json"); }

// Lists regular files directly inside the folder, without descending. The extension includes its
// dot and must match exactly, so ".JSON" is not picked up.
std::vector<fs::path> ContentSource::FilesIn(const fs::path& folder, const char* extension) const {
    std::vector<fs::path> files;
    // With an error code, a folder that cannot be opened yields no entries instead of throwing.
    // Callers that need files must test for an empty result, as Levels does.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps row order the same between runs. The order is
    // by path text, so 10.json comes before 2.json.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Level> ContentSource::Levels() const {
    std::vector<Level> levels;
    // No duplicate check is needed here, because LevelFile::Read ties each id to its file name.
    for (const fs::path& file : JsonFilesIn(folder_ / "levels")) levels.push_back(LevelFile::Read(file, Read(file)));
    if (levels.empty()) throw ContentError((folder_ / "levels").string() + ": no level files");
    return levels;
}

std::vector<LevelSolution> ContentSource::Solutions(const std::vector<Level>& levels) const {
    // Serves both as the set of known level ids and as the source of the date copied into each
    // solution row.
    std::map<int, std::string> lastChange;
    for (const Level& level : levels) lastChange[level.id] = level.last_change;
    std::vector<LevelSolution> rows;
    for (const fs::path& file : FilesIn(folder_ / "solutions", ".txt")) {
        const std::string stem = file.stem().string();
        int id = 0;
        const auto [end, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
        // from_chars stops quietly at the first non-digit, so the end pointer is compared too:
        // "12" gives 12, while "12a" parses 12 but is refused. The lookup then rejects ids without
        // a level.
        if (ec != std::errc() || end != stem.data() + stem.size() || !lastChange.count(id))
            throw ContentError(file.string() + ": not named after a level id in levels/");
        std::string error;
        const auto text = platform::SafeFile::ReadCapped(file, JsonText::MaxFileBytes, error);
        if (!text) throw ContentError(file.string() + ": " + error);
        const auto solution = SolutionCodec::DecodeSolutionFromJsonString(*text);
        // A solution that decodes but has no sections is refused as well.
        if (!solution || solution->sectionList.empty())
            throw ContentError(file.string() + ": does not read as a solution (see the error above)");
        // Plain JSON is accepted too; the table keeps the compressed form.
        const std::string stored = SolutionCodec::EncodeCompressed(*solution);
        // An empty result is how the encoder's failure shows up here, so it must not reach the
        // table.
        if (stored.empty()) throw ContentError(file.string() + ": the solution is too large to store");
        rows.push_back({id, stored, lastChange[id], 1});
    }
    return rows;
}

std::vector<Stage> ContentSource::Stages() const {
    const fs::path file = folder_ / "stages.json";
    const auto json = Read(file);
    if (!json.is_array()) throw ContentError(file.string() + ": must be a list of stages");
    std::vector<Stage> stages;
    for (const auto& item : json) {
        Stage s;
        s.id = Get(file, item, "id", 0);
        s.title = Get(file, item, "title", std::string{});
        s.last_change = Get(file, item, "last_change", std::string{});
        s.state = Get(file, item, "state", 0);
        s.theme_index = Get(file, item, "theme_index", 0);
        // Kept as JSON text, not interpreted; an absent member becomes an empty object, so the
        // column still holds valid JSON. Indexing a const JSON object requires the key to exist,
        // hence the contains test first.
        s.stagedata = item.contains("stagedata") ? item["stagedata"].dump() : "{}";
        s.required_score_to_unlock = Get(file, item, "required_score_to_unlock", 0);
        s.picker_id = Get(file, item, "picker_id", 1);
        s.sort_order = Get(file, item, "sort_order", 0.0f);
        // An absent id falls back to 0, so this one test catches both missing and non-positive
        // ids.
        if (s.id <= 0) throw ContentError(file.string() + ": a stage needs a positive id");
        stages.push_back(s);
    }
    RequireUnique(file, stages, [](const Stage& s) { return s.id; });
    return stages;
}

std::vector<Product> ContentSource::Products() const {
    const fs::path file = folder_ / "products.json";
    const auto json = Read(file);
    if (!json.is_array()) throw ContentError(file.string() + ": must be a list of products");
    std::vector<Product> products;
    for (const auto& item : json) {
        Product p;
        p.pack_name = Get(file, item, "pack_name", std::string{});
        p.product_id = Get(file, item, "product_id", std::string{});
        p.solutions = Get(file, item, "solutions", 0);
        p.rewarded_video = Get(file, item, "rewarded_video", 0);
        p.tier = Get(file, item, "tier", 0);
        p.coins = Get(file, item, "coins", 0);
        // The name is the key tested for uniqueness below; a missing one reads as empty and stops
        // here.
        if (p.pack_name.empty()) throw ContentError(file.string() + ": a product needs a pack_name");
        products.push_back(p);
    }
    RequireUnique(file, products, [](const Product& p) { return p.pack_name; });
    return products;
}

// Merges the language files into one row per text key: a key found in both en.json and
// zh-Hans.json gives a single row with two columns filled. The map also returns the rows sorted by
// key.
std::vector<Localization> ContentSource::Texts() const {
    // One file per language code ("en.json", "zh-Hans.json"); English is required.
    std::map<std::string, Localization> rows;
    const fs::path english = folder_ / "localization" / "en.json";
    if (!fs::exists(english)) throw ContentError(english.string() + ": the English texts are required");
    for (const fs::path& file : JsonFilesIn(folder_ / "localization")) {
        // The file name selects which member of Localization the whole file fills. "description"
        // is excluded by name since it is not a language.
        const auto member = Localization::ColumnFor(file.stem().string());
        if (!member || file.stem() == "description")
            throw ContentError(file.string() + ": not named after a language code");
        const auto json = Read(file);
        if (!json.is_object()) throw ContentError(file.string() + ": must map keys to texts");
        for (const auto& [key, text] : json.items()) {
            if (!text.is_string()) throw ContentError(file.string() + ": the text of \"" + key + "\" is not a text");
            // Creates the row on first sight of the key and otherwise reuses the one begun by an
            // earlier file, so file order does not affect the result.
            Localization& row = rows[key];
            row.key = key;
            row.*member = text.get<std::string>();
        }
    }
    std::vector<Localization> out;
    for (auto& [key, row] : rows) {
        // Runs after all files are merged, so it catches a key that exists only in a translation
        // as well as one whose English text is blank.
        if (row.en.empty()) throw ContentError(english.string() + ": \"" + key + "\" has no English text");
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<app_config> ContentSource::AppConfig() const {
    const fs::path file = folder_ / "app_config.json";
    const auto json = Read(file);
    if (!json.is_object()) throw ContentError(file.string() + ": must map settings to values");
    std::vector<app_config> rows;
    for (const auto& [prop, val] : json.items())
        rows.push_back({prop, val.is_string() ? val.get<std::string>() : val.dump()});
    return rows;
}

// Rows follow the order of the file. Only a JSON string is accepted as a date, and its text is
// stored as written.
std::vector<Version> ContentSource::Versions() const {
    const fs::path file = folder_ / "versions.json";
    const auto json = Read(file);
    if (!json.is_object()) throw ContentError(file.string() + ": must map mark names to dates");
    std::vector<Version> rows;
    for (const auto& [name, date] : json.items()) {
        if (!date.is_string()) throw ContentError(file.string() + ": the mark \"" + name + "\" is not a date text");
        rows.push_back({name, date.get<std::string>()});
    }
    return rows;
}
