/*
 * Fetches the app settings and replaces the local table with them. Only the success callback is
 * set, so a request that fails changes nothing and is not retried.
 */
#include "store/commands/SyncAppConfigCommand.h"

#include "store/LocalDB.h"
#include "store/commands/ReplyValues.h"

void SyncAppConfigCommand::QueryUpdate() {
    Post(CommandForm::SyncAppConfig,
         CommandForms::Build(CommandForm::SyncAppConfig, {ctx.localDB.GetVersion("app_config"), UserId()}), Success,
         retryCount);
}

void SyncAppConfigCommand::OnSuccess(const nlohmann::json& reply, const platform::HttpResponse&,
                                     const WWWFormWithChecksum&) {
    if (!ReplyValues::CarriesData(reply)) return;
    Database& db = ctx.localDB.ContentConnection();
    // The table is rebuilt, not merged: a setting absent from the reply is gone afterwards.
    LocalDB::ExecuteNonQuery(db, "DELETE FROM app_config");
    for (const nlohmann::json& pair : ReplyValues::Array(reply, "app_config")) {
        // Each setting is an array of name and value; malformed entries are passed over.
        if (!pair.is_array() || pair.size() < 2 || !pair[0].is_string()) continue;
        // Values are stored as text, so a JSON 5 becomes "5" and true becomes "true".
        const std::string value = pair[1].is_string() ? pair[1].get<std::string>() : pair[1].dump();
        LocalDB::ExecuteNonQuery(db, "INSERT INTO app_config (prop, val) VALUES (?, ?)",
                                 {pair[0].get<std::string>(), value});
    }
    const std::string mark = ReplyValues::Text(reply, "last_sync");
    if (!mark.empty()) ctx.localDB.UpdateVersion("app_config", mark);
}
