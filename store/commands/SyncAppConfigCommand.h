#pragma once
#include "store/commands/UpdateCommand.h"

// The server's app settings since the mark "app_config"; the store does not
// send it at present.
class SyncAppConfigCommand : public UpdateCommand {
public:
    using UpdateCommand::UpdateCommand;
    void QueryUpdate() override;

protected:
    void OnSuccess(const Json& reply, const Response& request, const Form& form) override;
};
