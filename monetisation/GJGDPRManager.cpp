/*
 * Matches the probed region code against a fixed list and hands the answer to the callback before
 * returning. The comparison is exact, so a lower-case code counts as outside, and without a probe
 * the answer is false.
 */
#include "monetisation/GJGDPRManager.h"

#include <array>
#include <string_view>

#include "core/Logger.h"

bool GJGDPRManager::IsConsentRegion(const std::string& code) {
    static constexpr std::array<std::string_view, 28> regions = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
        "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};
    for (std::string_view r : regions)
        if (r == code) return true;
    return false;
}

void GJGDPRManager::RequestGdprApplicability(const std::function<void(bool)>& callback) const {
    const std::string code = regionCode ? regionCode() : std::string();
    const bool member = IsConsentRegion(code);
    Logger::Log("Country " + code + (member ? " is a member of EU" : " is NOT member of EU"));
    if (callback) callback(member);
}
