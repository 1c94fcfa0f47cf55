/*
 * Collects form fields in order and escapes them only when GetData builds the body, so Fields
 * still returns the raw values.
 */
#include "store/server/WWWForm.h"

#include <algorithm>
#include <cctype>

void WWWForm::AddField(std::string_view name, std::string_view value) { fields_.emplace_back(name, value); }

std::string WWWForm::Escape(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Unsigned bytes keep isalnum and the hex index in range for non-ASCII text: byte 0xC3 becomes
    // "%C3", and a space becomes "%20".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string WWWForm::GetData() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        if (!body.empty()) body += '&';
        body += Escape(name) + '=' + Escape(value);
    }
    return body;
}

bool WWWForm::IsSecretField(std::string_view name) {
    // Matching on a lower-case copy lets "AccessToken" match "token".
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("password") != std::string::npos || lower.find("token") != std::string::npos ||
           lower.find("secret") != std::string::npos;
}
