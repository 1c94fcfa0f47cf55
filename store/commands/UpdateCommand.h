#pragma once
#include "store/commands/ServerCommand.h"

// A command that may be tried again: retry n waits n × 0.5 s on the frame
// clock, then builds a fresh form.
class UpdateCommand : public ServerCommand {
public:
    static constexpr int MAX_RETRIES = 15;

    using ServerCommand::ServerCommand;
    void Execute() final { QueryUpdate(); }
    virtual void QueryUpdate() = 0;
    bool CanRetry() const { return retryCount < MAX_RETRIES; }
    // False once every retry has been used.
    bool Retry();
    int RetryCount() const { return retryCount; }

protected:
    int retryCount = 0;
};
