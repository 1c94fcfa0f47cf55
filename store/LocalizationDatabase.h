#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/LocalizationManager.h"
#include "store/records/Localization.h"

class LocalDB;

// Feeds the text lookups from the content file's Localization table. Each
// lookup reads the file, so texts the server updates show at once.
class LocalizationDatabase {
public:
    // Installs the store as the text source; the store must outlive it (see Remove).
    static void Install(LocalDB& db);
    static void Remove();
    // One row as the lookup takes it: the texts by language code.
    static LocalizationManager::Row ToRow(const Localization& row);
};
