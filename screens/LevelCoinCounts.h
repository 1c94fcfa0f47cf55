#pragma once
#include <map>
#include <string>

struct Level;

// How many coins each level holds, read from its definition once per
// version of the level (its last change): a page of cells asks for every
// level each time it is shown.
class LevelCoinCounts {
public:
    int Get(const Level& level);
    // Definitions read so far (each version of a level once).
    int reads() const { return reads_; }

private:
    struct Entry {
        std::string last_change;
        int coins = 0;
    };
    std::map<int, Entry> counts_;
    int reads_ = 0;
};
