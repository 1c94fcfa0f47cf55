#pragma once
#include <set>

// Remembers which levels' solutions were already asked of the server in
// this run of the game, so that restarting a level does not ask again.
class SolutionRequestGate {
public:
    // True the first time a level is asked for.
    bool ShouldRequest(int level_id) { return asked_.insert(level_id).second; }

private:
    std::set<int> asked_;
};
