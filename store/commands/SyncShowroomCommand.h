#pragma once
#include "store/commands/UpdateCommand.h"

// The levels in review and their comments since the mark "recent_levels".
class SyncShowroomCommand : public UpdateCommand {
public:
    using UpdateCommand::UpdateCommand;
    void QueryUpdate() override;

protected:
    void OnSuccess(const Json& reply, const Response& request, const Form& form) override;
};
