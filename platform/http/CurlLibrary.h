#pragma once
#include <curl/curl.h>

#include <string>

namespace platform {

class SharedLibrary;

// The libcurl functions the HTTP clients call, loaded with the library (and
// its TLS and protocol stacks) when the first request is made.
struct CurlLibrary {
    static constexpr const char* kSoname = "libcurl.so.4";

    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;

    static void Bind(SharedLibrary& library, CurlLibrary& api);
    // Null (and `error`, when given, says why) when libcurl cannot be
    // loaded; otherwise its global set-up has run once.
    static const CurlLibrary* Get(std::string* error = nullptr);
};

} // namespace platform
