/*
 * Start-up sync of levels, with `level` sent unchanged in each attempt. It overrides GaveUp so
 * that the end of a failed sync is announced too.
 */
#pragma once
#include <string>

#include "store/commands/StartupSyncCommand.h"

class SyncLevelsCommand : public StartupSyncCommand {
public:
    SyncLevelsCommand(CommandContext& context, std::string level_) :
        StartupSyncCommand(context, "app_eng_performance_sync_levels", "Sync levels"), level(std::move(level_)) {}

    void QueryUpdate() override;

    std::string level;

protected:
    void Apply(const nlohmann::json& reply) override;
    void GaveUp() override;
};
