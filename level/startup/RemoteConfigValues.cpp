/*
 * Looks a key up in the scene's handler and answers an empty string when there is no handler or no
 * text.
 */
#include "level/startup/RemoteConfigValues.h"

#include "store/RemoteConfigHandler.h"

std::string RemoteConfigValues::GetValue(std::string_view key) const {
    const RemoteConfigHandler* handler = RemoteConfigHandler::Instance();
    if (!handler) return {};
    return handler->GetText(key).value_or(std::string{});
}
