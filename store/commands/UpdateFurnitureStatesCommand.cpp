/*
 * Uploads the furniture text and logs the outcome. It does not retry by itself: an error reply and
 * a missing answer both mark the player's last log-in as failed, which leaves the catching up to
 * the next sign-in.
 */
#include "store/commands/UpdateFurnitureStatesCommand.h"

#include "core/JsonUtil.h"
#include "core/Logger.h"
#include "store/PlayerData.h"
#include "store/commands/PostOnlyCommand.h"

void UpdateFurnitureStatesCommand::QueryUpdate() {
    Post(CommandForm::UpdateFurnitureStates,
         CommandForms::Build(CommandForm::UpdateFurnitureStates, {UserId(), furnitureData}), Both, retryCount);
}

void UpdateFurnitureStatesCommand::OnSuccess(const nlohmann::json& reply, const platform::HttpResponse& request,
                                             const WWWFormWithChecksum&) {
    // Success here means only the absence of an error; no success status is asked for.
    if (!JsonUtil::IsResponseError(reply)) {
        Logger::Log(":: Success :: Result : " + request.body);
        return;
    }
    // An error reply carries its code and description in the body, so they are read from there,
    // not through FailureText.
    Logger::Error(":: Error :: Result : " + std::to_string(JsonUtil::GetErrorCode(reply)) +
                  " :: Message : " + JsonUtil::ResponseErrorDescription(reply));
    PostOnlyCommand::BalanceNotStored(ctx);
}

void UpdateFurnitureStatesCommand::OnFailure(const nlohmann::json& answer, const platform::HttpResponse&,
                                             const WWWFormWithChecksum&) {
    Logger::Error(FailureText(answer));
    PostOnlyCommand::BalanceNotStored(ctx);
}
