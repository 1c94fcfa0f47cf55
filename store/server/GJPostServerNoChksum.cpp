/*
 * Creates a plain post and starts it at once; the post then keeps itself alive through the
 * callback it gives the HTTP client.
 */
#include "store/server/GJPostServerNoChksum.h"

#include <memory>

void GJPostServerNoChksum::Post(const std::string& url, WWWForm form, GJPostObjectNoChksum::SuccessAction success,
                                GJPostObjectNoChksum::FailAction fail, int retryCount) {
    std::make_shared<GJPostObjectNoChksum>(context_, url, std::move(form), std::move(success), std::move(fail),
                                           retryCount)
        ->PostCR();
}
