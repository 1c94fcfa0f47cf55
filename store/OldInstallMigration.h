#pragma once
#include "store/db/Database.h"

// Carries the level statistics and the level feedback of an install that kept
// its progress in the content file over into the player file.
class OldInstallMigration {
public:
    // Feedback ids at or below this are not carried over.
    static constexpr int kFirstFeedbackIdCarried = 5701;

    // All rows or none: one transaction, every row checked. False when nothing
    // could be carried (the caller then keeps the old file).
    static bool CopyProgressFromLocalDBToPlayerDB(Database& from, Database& to);

private:
    static bool CopyRows(Database& to, const char* table, const DbRows& rows, const char* insertSql,
                         const char* const* columns, size_t columnCount);
};
