/*
 * Declares a single-attempt request that sends the user and level_id, then applies the solutions
 * found in the reply.
 */
#pragma once
#include "store/commands/GetCommand.h"

// The recorded solution of one level.
class GetSolutionCommand : public GetCommand {
public:
    GetSolutionCommand(CommandContext& context, int level_id_) : GetCommand(context), level_id(level_id_) {}
    void QueryGet() override;

    int level_id;

protected:
    void OnSuccess(const Json& reply, const Response& request, const Form& form) override;
};
