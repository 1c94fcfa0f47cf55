/*
 * Adds up the handlers run under each parent whose bit is set, passing over null parents;
 * Obstacles | Exit is 5 and leaves the miners out.
 */
#include "level/runtime/LevelBroadcaster.h"

#include "engine/GameObject.h"

int LevelBroadcaster::Send(std::string_view message, unsigned targets, const std::any& arg) const {
    int handled = 0;
    if ((targets & Obstacles) && obstacles_) handled += obstacles_->BroadcastMessage(message, arg);
    if ((targets & Miners) && miners_) handled += miners_->BroadcastMessage(message, arg);
    if ((targets & Exit) && exit_) handled += exit_->BroadcastMessage(message, arg);
    return handled;
}
