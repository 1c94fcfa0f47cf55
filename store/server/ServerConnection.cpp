#include "store/server/ServerConnection.h"

ServerConnection::ServerConnection(std::unique_ptr<platform::IHttpClient> http, ServerSettings settings,
                                   IServerReporting* reporting) :
    http_(std::move(http)),
    settings_(std::move(settings)), context_{*http_, settings_, reporting}, post_(context_), plain_(context_) {}

// The client goes first: its unanswered posts hold the senders' context.
ServerConnection::~ServerConnection() { http_.reset(); }

void ServerConnection::Update(double now) {
    http_->Poll();
    timer_.RunDue(now);
}
