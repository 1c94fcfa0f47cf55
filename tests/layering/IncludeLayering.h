#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The folder layering of the tree: which top folders each folder may
// include, read from the layer table of ARCHITECTURE.md, and the `#include`
// edges of the sources that break it.
class IncludeLayering {
public:
    struct Edge {
        std::string file;
        int line = 0;
        std::string included;
    };

    // Rows "| layer | `folder/` | may include | ... |"; "—" for none.
    // Empty when the text holds no such table.
    static std::map<std::string, std::set<std::string>> ReadTable(std::string_view markdown);

    // Every include of a layered folder's source that names another layered
    // folder its row does not list.
    static std::vector<Edge> Violations(const std::filesystem::path& root,
                                        const std::map<std::string, std::set<std::string>>& table);
};
