#pragma once
#include "store/commands/UpdateCommand.h"

// A newer recording of one level's stored solution; without a stored one it
// asks for the solution instead.
class SyncSolutionCommand : public UpdateCommand {
public:
    SyncSolutionCommand(CommandContext& context, int level_id_) : UpdateCommand(context), level_id(level_id_) {}
    void QueryUpdate() override;

    int level_id;

protected:
    void OnSuccess(const Json& reply, const Response& request, const Form& form) override;
};
