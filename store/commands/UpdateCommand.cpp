/*
 * Schedules the next attempt after a growing wait: 0.5 s before the first retry, 7.5 s before the
 * fifteenth.
 */
#include "store/commands/UpdateCommand.h"

#include "store/server/ServerConnection.h"

bool UpdateCommand::Retry() {
    if (retryCount > MAX_RETRIES - 1) return false;
    ++retryCount;
    auto self = std::static_pointer_cast<UpdateCommand>(shared_from_this());
    ctx.connection.timer().After(retryCount * 0.5, [self] { self->QueryUpdate(); });
    return true;
}
