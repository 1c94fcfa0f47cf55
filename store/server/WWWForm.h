#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A form body in the order the fields were added, sent url-encoded.
class WWWForm {
public:
    using Field = std::pair<std::string, std::string>;

    void AddField(std::string_view name, std::string_view value);
    void AddField(std::string_view name, int value) { AddField(name, std::to_string(value)); }

    const std::vector<Field>& Fields() const { return fields_; }
    // "name=value&..." with names and values escaped.
    std::string GetData() const;

    static std::string Escape(std::string_view text);
    // Fields whose values never reach a log (passwords, tokens).
    static bool IsSecretField(std::string_view name);

private:
    std::vector<Field> fields_;
};
