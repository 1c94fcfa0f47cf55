/*
 * Fills a table of libcurl function pointers from a library loaded at run time, so callers go
 * through the table instead of linking to libcurl directly. Get hands out the table through
 * LoadedApi, and Bind does the symbol lookup and libcurl's global set-up.
 */
#include "platform/http/CurlLibrary.h"

#include "platform/SharedLibrary.h"

namespace platform {

// Each name must match the member beside it, whose type comes from the libcurl header. The global
// set-up comes last because it calls through a pointer resolved above.
void CurlLibrary::Bind(SharedLibrary& library, CurlLibrary& api) {
    library.Resolve("curl_global_init", api.global_init);
    library.Resolve("curl_easy_init", api.easy_init);
    library.Resolve("curl_easy_cleanup", api.easy_cleanup);
    library.Resolve("curl_easy_setopt", api.easy_setopt);
    library.Resolve("curl_easy_perform", api.easy_perform);
    library.Resolve("curl_easy_getinfo", api.easy_getinfo);
    library.Resolve("curl_easy_strerror", api.easy_strerror);
    library.Resolve("curl_multi_init", api.multi_init);
    library.Resolve("curl_multi_cleanup", api.multi_cleanup);
    library.Resolve("curl_multi_add_handle", api.multi_add_handle);
    library.Resolve("curl_multi_remove_handle", api.multi_remove_handle);
    library.Resolve("curl_multi_perform", api.multi_perform);
    library.Resolve("curl_multi_info_read", api.multi_info_read);
    library.Resolve("curl_slist_append", api.slist_append);
    library.Resolve("curl_slist_free_all", api.slist_free_all);
    // Once, before any handle, as libcurl asks; loading is once per process too.
    if (library.ok()) api.global_init(CURL_GLOBAL_DEFAULT);
}

const CurlLibrary* CurlLibrary::Get(std::string* error) { return LoadedApi<CurlLibrary>(error); }

} // namespace platform
