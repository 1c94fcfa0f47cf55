/*
 * Offers two ways to start a plain post, both of which end in the longer Post.
 */
#pragma once
#include <string>

#include "store/server/GJPostObjectNoChksum.h"
#include "store/server/PostContext.h"

// The plain sender of the editor's uploads.
class GJPostServerNoChksum {
public:
    explicit GJPostServerNoChksum(PostContext& context) : context_(context) {}

    // Sends without callbacks, so the outcome shows only in logs and reports.
    void Post(const std::string& url, WWWForm form) { Post(url, std::move(form), {}, {}, 0); }
    void Post(const std::string& url, WWWForm form, GJPostObjectNoChksum::SuccessAction success,
              GJPostObjectNoChksum::FailAction fail, int retryCount);

private:
    // Posts in flight refer to it too, so it must outlive them.
    PostContext& context_;
};
