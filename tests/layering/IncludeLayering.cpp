/*
 * Turns the layer table of a Markdown text into a map from folder to allowed folders, then scans
 * the sources under those folders for quoted includes that the map does not permit. ReadTable
 * makes the map that Violations takes, and a folder has to be a key in it to be checked at all,
 * either as the includer or as the target.
 */
#include "tests/layering/IncludeLayering.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace {

// Backticks go along with the blanks, so a cell written as `core/` becomes core/. A cell of
// nothing else has no first character to find and gives an empty string.
std::string Trim(std::string s) {
    const auto first = s.find_first_not_of(" \t`");
    const auto last = s.find_last_not_of(" \t`");
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row);
    std::string cell;
    while (std::getline(in, cell, '|')) cells.push_back(Trim(cell));
    return cells;
}

} // namespace

std::map<std::string, std::set<std::string>> IncludeLayering::ReadTable(std::string_view markdown) {
    std::map<std::string, std::set<std::string>> table;
    std::stringstream in{std::string(markdown)};
    std::string line;
    while (std::getline(in, line)) {
        // The rule under the heading starts with "|-" and is dropped here; the heading itself
        // falls out below, as its second column does not end in a slash.
        if (line.rfind("| ", 0) != 0) continue;
        const std::vector<std::string> cells = Cells(line);
        // cells[0] is the empty text before the first bar.
        if (cells.size() < 5 || cells[2].empty() || cells[2].back() != '/') continue;
        const std::string folder = cells[2].substr(0, cells[2].size() - 1);
        // Creates the entry even if no names follow: a folder that may include nothing still has
        // to count as layered. A second row for the same folder adds to its set.
        std::set<std::string>& allowed = table[folder];
        std::stringstream names(cells[3]);
        std::string name;
        while (std::getline(names, name, ',')) {
            name = Trim(name);
            if (!name.empty() && name != "—") allowed.insert(name);
        }
    }
    return table;
}

std::vector<IncludeLayering::Edge>
IncludeLayering::Violations(const std::filesystem::path& root,
                            const std::map<std::string, std::set<std::string>>& table) {
    // Captures the first path part of a quoted include. Angle brackets and names without a slash
    // do not match. Static, so the pattern is compiled once.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/[^"]*")");
    std::vector<Edge> found;
    for (const auto& [folder, allowed] : table) {
        const std::filesystem::path dir = root / folder;
        // Iterating over a folder that is not there would throw.
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream file(entry.path());
            std::string text;
            int lineNumber = 0;
            while (std::getline(file, text)) {
                ++lineNumber;
                std::smatch m;
                if (!std::regex_search(text, m, include)) continue;
                const std::string target = m[1];
                // Allowed are a folder's own headers, targets outside the table such as tests/,
                // and those listed in its row.
                if (target == folder || !table.count(target) || allowed.count(target)) continue;
                found.push_back({std::filesystem::relative(entry.path(), root).string(), lineNumber, m[0]});
            }
        }
    }
    return found;
}
