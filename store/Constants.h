#pragma once
#include <string_view>

// Fixed names and numbers of the store.
class Constants {
public:
    static constexpr std::string_view LOCAL_DB_FILENAME = "LocalDB001.db";
    static constexpr std::string_view PLAYER_DB_FILENAME = "PlayerDB.db";
    static constexpr int DEVICE_TYPE = 2;
    static constexpr int MAX_FLOOR = 4;
};
