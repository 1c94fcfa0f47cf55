#include "store/server/ServerConnection.h"

#include "platform/http/IHttpClient.h"

ServerConnection::ServerConnection(platform::IHttpClient& http, ServerSettings settings, IServerReporting* reporting)
    : http_(http), settings_(std::move(settings)), context_{http_, settings_, reporting}, post_(context_),
      plain_(context_) {}

void ServerConnection::Update(double now) {
    http_.Poll();
    timer_.RunDue(now);
}
