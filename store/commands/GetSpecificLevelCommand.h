#pragma once
#include "store/commands/GetCommand.h"

// One level as the server has it now; a level still new on this device is
// the designer's own and is not asked for.
class GetSpecificLevelCommand : public GetCommand {
public:
    GetSpecificLevelCommand(CommandContext& context, int level_id_) : GetCommand(context), level_id(level_id_) {}
    void QueryGet() override;

    int level_id;

protected:
    void OnSuccess(const Json& reply, const Response& request, const Form& form) override;
};
