/*
 * Reads reply members leniently and never throws for a missing or mistyped one. The code and
 * status checks go through IntMember, where an empty result means "no usable integer", and each
 * public function decides what that emptiness stands for. The text getters go through TextOf
 * instead and return whatever JSON is there.
 */
#include "core/JsonUtil.h"

#include <limits>

#include "core/NumberText.h"

namespace {

// The pointer leads into the reply and is good only while that reply lives unchanged.
const nlohmann::json* Member(const nlohmann::json& reply, const char* key) {
    if (!reply.is_object()) return nullptr;
    auto it = reply.find(key);
    return it == reply.end() ? nullptr : &*it;
}

std::optional<int> IntMember(const nlohmann::json& reply, const char* key) {
    const auto* v = Member(reply, key);
    // A text goes through NumberText::ParseInt, so a quoted number can serve as a code too.
    if (v && v->is_string()) return NumberText::ParseInt(v->get_ref<const std::string&>());
    if (!v || !v->is_number_integer()) return std::nullopt;
    if (v->is_number_unsigned()) {
        const auto n = v->get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(n);
    }
    const auto n = v->get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(n);
}

std::string TextOf(const nlohmann::json& reply, const char* key) {
    const auto* v = Member(reply, key);
    return v ? v->dump() : "null";
}

} // namespace

bool JsonUtil::IsResponseError(const nlohmann::json& reply) {
    const auto code = IntMember(reply, "error");
    return !code || *code != 0;
}

bool JsonUtil::IsResponseError(std::string_view replyText) {
    // The last argument turns exceptions off; a broken text comes back as a discarded value.
    const auto reply = nlohmann::json::parse(replyText.begin(), replyText.end(), nullptr, false);
    if (reply.is_discarded()) {
        Logger::Error("Could not parse json:" + std::string(replyText));
        return true;
    }
    return IsResponseError(reply);
}

// HasErrorCode tells a real 0 from this fallback.
int JsonUtil::GetErrorCode(const nlohmann::json& reply) { return IntMember(reply, "error").value_or(0); }

bool JsonUtil::HasErrorCode(const nlohmann::json& reply) { return IntMember(reply, "error").has_value(); }

// An empty optional never equals 1, so a missing status is not a success.
bool JsonUtil::IsResponseSuccess(const nlohmann::json& reply) { return IntMember(reply, "status") == 1; }

std::string JsonUtil::ResponseErrorResult(const nlohmann::json& reply) { return TextOf(reply, "result"); }

std::string JsonUtil::ResponseErrorMessage(const nlohmann::json& reply) { return TextOf(reply, "errormessage"); }

std::string JsonUtil::ResponseErrorDescription(const nlohmann::json& reply) { return TextOf(reply, "error_desc"); }
