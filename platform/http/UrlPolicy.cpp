/*
 * Decides whether an address may be posted to, from its scheme and host alone. Check splits the
 * address, HostOf isolates the host in lower case, and IsLoopbackHost settles whether plain http
 * is acceptable. Names are compared as text and never resolved.
 */
#include "platform/http/UrlPolicy.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

// Takes unsigned char because tolower is undefined for negative values, which a plain char can
// hold.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The host of "scheme://[user@]host[:port][/path]", brackets of IPv6 removed.
std::string HostOf(std::string_view rest) {
    // The path, query and fragment are cut first so that an '@' or ':' in them cannot be taken for
    // part of the host.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
    if (!rest.empty() && rest.front() == '[') {
        const auto close = rest.find(']');
        // An unclosed bracket gives an empty host, which Check refuses.
        return close == std::string_view::npos ? std::string() : Lower(rest.substr(1, close - 1));
    }
    return Lower(rest.substr(0, rest.find(':')));
}

} // namespace

bool UrlPolicy::IsLoopbackHost(std::string_view host) {
    const std::string h = Lower(host);
    if (h == "localhost" || h == "::1") return true;
    // 127.0.0.0/8 written as four decimal parts.
    if (h.rfind("127.", 0) != 0) return false;
    int parts = 0;
    std::size_t start = 0;
    // The <= matters for a trailing dot: "127.0.0." has a last, empty part starting at the end,
    // and that part is rejected.
    while (start <= h.size()) {
        const std::size_t dot = std::min(h.find('.', start), h.size());
        const std::string_view part(h.data() + start, dot - start);
        if (part.empty() || part.size() > 3 ||
            !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); }) ||
            std::stoi(std::string(part)) > 255)
            return false;
        ++parts;
        start = dot + 1;
    }
    return parts == 4;
}

// The host is tested before the scheme, so an address lacking both a host and an allowed scheme
// reports the missing host.
std::string UrlPolicy::Check(std::string_view url) {
    const auto sep = url.find("://");
    if (sep == std::string_view::npos) return "not an absolute address";
    const std::string scheme = Lower(url.substr(0, sep));
    const std::string host = HostOf(url.substr(sep + 3));
    if (host.empty()) return "no host in the address";
    if (scheme == "https") return {};
    if (scheme == "http") return IsLoopbackHost(host) ? std::string() : "plain http is allowed only to this machine";
    return "scheme " + scheme + " is not allowed";
}

} // namespace platform
