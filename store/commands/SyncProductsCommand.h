/*
 * Start-up sync of products. The mark is handed in by the caller, and every retry sends that same
 * value even if the stored one has moved.
 */
#pragma once
#include <string>

#include "store/commands/StartupSyncCommand.h"

class SyncProductsCommand : public StartupSyncCommand {
public:
    SyncProductsCommand(CommandContext& context, std::string last_sync_) :
        StartupSyncCommand(context, "app_eng_performance_sync_products", "Sync Products"),
        last_sync(std::move(last_sync_)) {}

    void QueryUpdate() override;

    std::string last_sync;

protected:
    void Apply(const nlohmann::json& reply) override;
};
