#pragma once
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "store/server/WWWForm.h"

// The request form of the checksummed sender. Besides the body it keeps the
// fields by name and the checksum text: every "name=value" in call order,
// values raw (not escaped), joined by "&". The checksum is the MD5 of that
// text followed by the key.
class WWWFormWithChecksum {
public:
    nlohmann::json fields = nlohmann::json::object();
    std::string urlParams;
    WWWForm wwwForm;

    void AddField(std::string_view name, std::string_view value);
    void AddField(std::string_view name, int value);

    std::string GetFieldStringValue(std::string_view name) const;
    int GetFieldIntValue(std::string_view name) const;
    nlohmann::json GetFieldValue(std::string_view name) const;

    // "?" and the checksum text, with the values of secret fields hidden.
    std::string GetDebugURL() const;
    std::string Checksum(std::string_view key) const;
    // The headers of a checksummed post.
    std::map<std::string, std::string> GetHeaders(std::string_view key) const;
    std::string GetFieldsAsParamString() const { return fields.dump(); }
    std::string GetData() const { return wwwForm.GetData(); }
    bool HasSecretField() const;

private:
    void Append(std::string_view name, std::string_view value);
};
