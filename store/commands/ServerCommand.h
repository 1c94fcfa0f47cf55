#pragma once
#include <chrono>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/http/HttpTypes.h"
#include "store/commands/CommandContext.h"
#include "store/commands/CommandForms.h"
#include "store/commands/IDBCommand.h"

// The shared part of the commands: posting a form of the table with
// callbacks that keep the command alive until its reply is handled.
class ServerCommand : public IDBCommand, public std::enable_shared_from_this<ServerCommand> {
public:
    explicit ServerCommand(CommandContext& context) : ctx(context) {}

protected:
    using Json = nlohmann::json;
    using Response = platform::HttpResponse;
    using Form = WWWFormWithChecksum;
    enum Callbacks { None = 0, Success = 1, Failure = 2, Both = 3 };

    void Post(CommandForm form, WWWFormWithChecksum values, Callbacks callbacks, int retryCount);
    virtual void OnSuccess(const Json& reply, const Response& request, const Form& form) {}
    virtual void OnFailure(const Json& answer, const Response& request, const Form& form) {}

    std::string UserId() const;
    // ":: Error :: Result : <result> :: Message : <errormessage>"
    static std::string FailureText(const nlohmann::json& answer);
    // Milliseconds since the first attempt.
    long long ElapsedMs() const;
    void StartTimer();

    CommandContext& ctx;

private:
    std::chrono::steady_clock::time_point started_{};
    bool timing_ = false;
};
