#pragma once
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/http/HttpTypes.h"
#include "store/server/PostContext.h"
#include "store/server/WWWForm.h"

// One plain post in flight (the editor's uploads): no checksum, no content
// type of its own, and every reply that parses reaches the success callback.
class GJPostObjectNoChksum : public std::enable_shared_from_this<GJPostObjectNoChksum> {
public:
    using SuccessAction =
        std::function<void(const nlohmann::json& reply, const platform::HttpResponse& request, const WWWForm& form)>;
    using FailAction = SuccessAction;

    GJPostObjectNoChksum(PostContext& context, std::string url, WWWForm form, SuccessAction success, FailAction fail,
                         int retryCount);
    ~GJPostObjectNoChksum();

    std::string name = "Post";
    std::string url;
    WWWForm form;
    SuccessAction successAction;
    FailAction failAction;
    int retryCount = 0;

    void PostCR();

private:
    void Finished(const platform::HttpResponse& answered);

    PostContext& context_;
    std::shared_ptr<int> live_;
};
