/*
 * Updates the stored product packs from the server's list, as one of the timed and retried
 * start-up syncs. A reply without data leaves both packs and mark alone.
 */
#include "store/commands/SyncProductsCommand.h"

#include "store/commands/ReplyValues.h"
#include "store/commands/SyncedContent.h"

void SyncProductsCommand::QueryUpdate() {
    StartTimer();
    Post(CommandForm::SyncProducts,
         CommandForms::Build(CommandForm::SyncProducts, {last_sync, UserId(), 2, EditorFlag()}), Both, retryCount);
}

void SyncProductsCommand::Apply(const nlohmann::json& reply) {
    if (!ReplyValues::CarriesData(reply)) return;
    MoveMark("products", reply);
    SyncedContent::ApplyProducts(ctx.localDB, ReplyValues::Array(reply, "products"));
}
