/*
 * Start-up sync of solutions. The mark and limit are fixed at construction, so each retry repeats
 * the same request while the user id is read afresh.
 */
#pragma once
#include <string>

#include "store/commands/StartupSyncCommand.h"

class SyncAllSolutionsCommand : public StartupSyncCommand {
public:
    SyncAllSolutionsCommand(CommandContext& context, std::string last_sync_, int limit_) :
        StartupSyncCommand(context, "app_eng_performance_sync_solutions", "Sync Solutions"),
        last_sync(std::move(last_sync_)), limit(limit_) {}

    void QueryUpdate() override;

    std::string last_sync;
    int limit;

protected:
    void Apply(const nlohmann::json& reply) override;
};
