#pragma once
#include <optional>
#include <vector>

struct CaveUnlockData {
    int id = 0;
    int price = 0;
};

// Reads the cave prices from the remote configuration.
class ICaveUnlockDataParser {
public:
    virtual ~ICaveUnlockDataParser() = default;
    // Nothing when the configuration holds no list.
    virtual std::optional<std::vector<CaveUnlockData>> GetParsedData() const = 0;
};
