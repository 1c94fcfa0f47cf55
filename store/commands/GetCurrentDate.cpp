/*
 * Asks the server for its date with a form that has no fields and passes the outcome to the
 * callback. Both handlers answer it, so a caller waiting for the date also learns of a failure.
 */
#include "store/commands/GetCurrentDate.h"

#include "core/JsonUtil.h"
#include "core/Logger.h"
#include "store/commands/ReplyValues.h"

void GetCurrentDate::QueryGet() {
    Logger::Log("Get current Date ");
    Post(CommandForm::GetCurrentDate, CommandForms::Build(CommandForm::GetCurrentDate, {}), Both, 0);
}

void GetCurrentDate::OnSuccess(const nlohmann::json& reply, const platform::HttpResponse&, const WWWFormWithChecksum&) {
    // A reply can arrive and still carry an error code; it is then answered like a failed request.
    if (JsonUtil::IsResponseError(reply)) {
        Logger::Warning(":: GetCurrentDate :: error reply " + std::to_string(JsonUtil::GetErrorCode(reply)));
        if (serverDateTimeCallback) serverDateTimeCallback(false, "");
        return;
    }
    const std::string date = ReplyValues::Text(reply, "date");
    Logger::Warning("Date fetch successfull :" + date);
    // The callback may be empty, so it is tested before each call.
    if (serverDateTimeCallback) serverDateTimeCallback(true, date);
}

void GetCurrentDate::OnFailure(const nlohmann::json& answer, const platform::HttpResponse&,
                               const WWWFormWithChecksum&) {
    Logger::Warning(FailureText(answer));
    if (serverDateTimeCallback) serverDateTimeCallback(false, "");
}
