#pragma once
#include "engine/Component.h"

class GameSession;

// Moves the session's server link on once a frame: replies and due retries
// run here, on the main thread.
class ServerLinkScript : public engine::Component {
public:
    GameSession* session = nullptr;

protected:
    void Update() override;
};
