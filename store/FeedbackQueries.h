#pragma once
#include <optional>
#include <string>

#include "store/db/Database.h"
#include "store/records/LevelFeedback.h"

// Level comments in the player file.
class FeedbackQueries {
public:
    explicit FeedbackQueries(Database& player) : db_(player) {}

    std::optional<LevelFeedback> GetLevelFeedbackForID(int id);
    // Unread comments on the level written by someone other than the player.
    bool HasUnreadFeedback(int level_id, int ownUserId);
    void SetFeedbackIsRead(int level_id);
    void UpdateLevelFeedback(int id, int user_id, int level_id, const std::string& comment, const std::string& date,
                             const std::string& username);

private:
    Database& db_;
};
