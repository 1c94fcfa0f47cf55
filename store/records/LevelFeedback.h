/*
 * Holds one player comment on a level, with Fields() pairing each column name with its member.
 */
#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "store/db/RecordMapping.h"

// A comment on a level. The level column is spelled "leveL_id" in the files.
struct LevelFeedback {
    static constexpr std::string_view kTable = "LevelFeedback";
    static constexpr std::string_view kKey = "id";

    int id = 0;
    int user_id = 0;
    int leveL_id = 0;
    std::string comment;
    std::string date;
    std::string from_username;
    int unread = 0;

    // A new column needs both a member and an entry here.
    static auto Fields() {
        return std::make_tuple(Col("id", &LevelFeedback::id), Col("user_id", &LevelFeedback::user_id),
                               Col("leveL_id", &LevelFeedback::leveL_id), Col("comment", &LevelFeedback::comment),
                               Col("date", &LevelFeedback::date), Col("from_username", &LevelFeedback::from_username),
                               Col("unread", &LevelFeedback::unread));
    }

    // Leaves out the level and the user: id 7 with comment "ok" and unread 1 gives "[id: Id=7,
    // comment=ok, unread=1]".
    std::string ToString() const {
        return "[id: Id=" + std::to_string(id) + ", comment=" + comment + ", unread=" + std::to_string(unread) + "]";
    }
};
