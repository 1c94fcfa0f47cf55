#pragma once
#include <functional>
#include <string>

#include "store/commands/GetCommand.h"

// The server's date, for the server clock. Every outcome answers: (true,
// date) on a reply without error, (false, "") otherwise.
class GetCurrentDate : public GetCommand {
public:
    using Callback = std::function<void(bool ok, const std::string& date)>;

    GetCurrentDate(CommandContext& context, Callback callback) :
        GetCommand(context), serverDateTimeCallback(std::move(callback)) {}
    void QueryGet() override;

    Callback serverDateTimeCallback;

protected:
    void OnSuccess(const Json& reply, const Response& request, const Form& form) override;
    void OnFailure(const Json& answer, const Response& request, const Form& form) override;
};
