/*
 * Drives the link by unscaled time, and skips the update while the session or its link is null.
 */
#include "level/startup/ServerLinkScript.h"

#include "engine/Time.h"
#include "level/startup/GameSession.h"
#include "store/ServerLink.h"

void ServerLinkScript::Update() {
    if (ServerLink* link = session ? session->serverLink() : nullptr) link->Update(engine::Time::unscaledTime());
}
