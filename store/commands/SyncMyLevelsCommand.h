#pragma once
#include "store/commands/UpdateCommand.h"

// A designer's own levels and their solutions since the mark "my_levels".
class SyncMyLevelsCommand : public UpdateCommand {
public:
    using UpdateCommand::UpdateCommand;
    void QueryUpdate() override;

protected:
    void OnSuccess(const Json& reply, const Response& request, const Form& form) override;
};
