#pragma once
#include <string>
#include <string_view>

#include "store/server/GJPostObject.h"
#include "store/server/PostContext.h"

// The checksummed sender: each post is an object of its own that sends at
// once; there is no queue, and any number may be in flight.
class GJPostServer {
public:
    // Also logs each request's fields (secrets hidden) and reply.
    static inline bool debug = false;

    explicit GJPostServer(PostContext& context) : context_(context) {}

    void Post(const std::string& url, WWWFormWithChecksum form) { Post(url, std::move(form), {}, {}, 0); }
    void Post(const std::string& url, WWWFormWithChecksum form, GJPostObject::SuccessAction success,
              GJPostObject::FailAction fail, int retryCount);

    static bool IsSignInScript(std::string_view url);

private:
    PostContext& context_;
};
