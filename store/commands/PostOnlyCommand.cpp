/*
 * Posts a form whose reply is not applied and, for balances, turns a failed upload into a mark on
 * the player that the log-in reads.
 */
#include "store/commands/PostOnlyCommand.h"

#include "core/JsonUtil.h"
#include "store/PlayerData.h"

void PostOnlyCommand::QueryUpdate() {
    std::vector<CommandForms::Value> values{UserId()};
    values.insert(values.end(), values_.begin(), values_.end());
    // Without the balance flag no callback is set, so the outcome of a rating or restart goes
    // unnoticed here.
    Post(form_, CommandForms::Build(form_, values), balance_ ? Both : None, retryCount);
}

void PostOnlyCommand::BalanceNotStored(CommandContext& context) {
    if (context.player) context.player->SetLastLoginFailed(true);
}

// An answer that arrives can still refuse the balance, so both callbacks lead to the same mark.
void PostOnlyCommand::OnSuccess(const nlohmann::json& reply, const platform::HttpResponse&,
                                const WWWFormWithChecksum&) {
    if (JsonUtil::IsResponseError(reply)) BalanceNotStored(ctx);
}

void PostOnlyCommand::OnFailure(const nlohmann::json&, const platform::HttpResponse&, const WWWFormWithChecksum&) {
    BalanceNotStored(ctx);
}
