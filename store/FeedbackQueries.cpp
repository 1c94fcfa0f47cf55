/*
 * Stores level comments and their unread marks through the player connection it is given. Comments
 * arrive by UpdateLevelFeedback, and SetFeedbackIsRead later clears the marks that
 * HasUnreadFeedback looks for.
 */
#include "store/FeedbackQueries.h"

#include "store/db/RecordTable.h"

std::optional<LevelFeedback> FeedbackQueries::GetLevelFeedbackForID(int id) {
    return RecordTable<LevelFeedback>(db_).Get(std::int64_t{id});
}

bool FeedbackQueries::HasUnreadFeedback(int level_id, int ownUserId) {
    return !db_.Rows("SELECT id FROM LevelFeedback WHERE level_id = ? AND unread = 1 AND user_id != ? LIMIT 1",
                     {std::int64_t{level_id}, std::int64_t{ownUserId}})
                .empty();
}

// Clears the mark for the whole level, whoever wrote the comments.
void FeedbackQueries::SetFeedbackIsRead(int level_id) {
    db_.Execute("UPDATE LevelFeedback SET unread = 0 WHERE level_id = ?", {std::int64_t{level_id}});
}

// Inserts an unknown id and otherwise rewrites the row. The update leaves unread out, so a comment
// already read stays read when it arrives again.
void FeedbackQueries::UpdateLevelFeedback(int id, int user_id, int level_id, const std::string& comment,
                                          const std::string& date, const std::string& username) {
    if (!GetLevelFeedbackForID(id)) {
        RecordTable<LevelFeedback>(db_).Insert({id, user_id, level_id, comment, date, username, 1});
        return;
    }
    db_.Execute("UPDATE LevelFeedback SET user_id = ?, level_id = ?, comment = ?, date = ?, from_username = ? "
                "WHERE id = ?",
                {std::int64_t{user_id}, std::int64_t{level_id}, comment, date, username, std::int64_t{id}});
}
