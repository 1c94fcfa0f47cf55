#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/Preferences.h"
#include "store/PlayerData.h"
#include "store/db/Database.h"
#include "store/meta/RecordingServices.h"
#include "store/progress/Progress.h"
#include "store/server/RecordingServerLink.h"
#include "support/TestSupport.h"

// A content file and an attached player file in a temp folder, with the
// columns the progress code reads, and recorders for every outside call.
class ProgressWorld {
public:
    ProgressWorld();

    void AddStage(int id, int picker, double sort, int state = 2, int requiredScore = 0,
                  const std::string& stagedata = "");
    void AddLevel(int id, int stage, double sort, int state = 2);
    void PutStats(const LevelStats& row);
    std::optional<LevelStats> Stats(int levelId) { return progress->stats.Find(levelId); }
    int UserInt(const std::string& column);

    testsupport::TempDir dir;
    Database db;
    platform::Preferences prefs;
    RecordingServices services;
    RecordingServerLink server;
    PlayerData player{prefs};
    std::unique_ptr<Progress> progress;
};
