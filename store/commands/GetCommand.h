#pragma once
#include "store/commands/ServerCommand.h"

// A read of one item: a single attempt.
class GetCommand : public ServerCommand {
public:
    using ServerCommand::ServerCommand;
    void Execute() final { QueryGet(); }
    virtual void QueryGet() = 0;
};
