#pragma once
#include <vector>

#include "store/commands/UpdateCommand.h"

// The commands that only tell the server something: ratings, restarts, skips,
// unlocked solutions, the device token and the balances. Their replies are
// not applied; a balance whose upload failed (no answer, or an error reply)
// marks the last log-in as failed, so that the next sign-in pushes the
// device's balances.
class PostOnlyCommand : public UpdateCommand {
public:
    // `values` after user_id, in the form's order.
    PostOnlyCommand(CommandContext& context, CommandForm form, std::vector<CommandForms::Value> values, bool balance) :
        UpdateCommand(context), form_(form), values_(std::move(values)), balance_(balance) {}
    void QueryUpdate() override;

    static void BalanceNotStored(CommandContext& context);

protected:
    void OnSuccess(const Json& reply, const Response& request, const Form& form) override;
    void OnFailure(const Json& answer, const Response& request, const Form& form) override;

private:
    CommandForm form_;
    std::vector<CommandForms::Value> values_;
    bool balance_;
};
