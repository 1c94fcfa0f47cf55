/*
 * Builds the server settings from the command line, the environment and a JSON file in the data
 * folder. Read fills in the key and the timeouts before it looks at the address, so a missing or
 * refused address still returns those values, with server_url left empty to mean offline play.
 */
#include "store/server/ServerSettings.h"

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/Logger.h"
#include "platform/http/UrlPolicy.h"

std::optional<std::string> ServerSettings::ProcessEnvironment(const char* name) {
    // A variable that is set but empty counts as unset, so the file's value still gets its turn.
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

namespace {

nlohmann::json ReadFile(const std::filesystem::path& file) {
    // With an error code, exists reports a failure as false instead of throwing.
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec)) return nlohmann::json::object();
    std::ifstream in(file);
    // The last argument turns parse exceptions off; broken text gives a discarded value, which the
    // object test below rejects.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) {
        Logger::Warning(std::string(":: ServerSettings :: ") + ServerSettings::fileName +
                        " is not a JSON object; it is not used");
        return nlohmann::json::object();
    }
    return j;
}

std::optional<std::string> Text(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_string() || it->get<std::string>().empty()) return std::nullopt;
    return it->get<std::string>();
}

} // namespace

ServerSettings ServerSettings::Read(const std::optional<std::string>& commandLineUrl,
                                    const std::filesystem::path& dataFolder, const Environment& environment) {
    const nlohmann::json file = ReadFile(dataFolder.empty() ? std::filesystem::path() : dataFolder / fileName);
    ServerSettings settings;
    std::optional<std::string> url = commandLineUrl;
    if (!url || url->empty()) url = environment("SANDPATH_SERVER_URL");
    if (!url) url = Text(file, "server_url");
    settings.secret = environment("SANDPATH_SERVER_KEY").value_or(Text(file, "secret").value_or(""));
    // A zero, negative or non-numeric timeout keeps the default.
    for (auto [key, target] : {std::pair{"connect_timeout", &settings.connectTimeoutSeconds},
                               std::pair{"timeout", &settings.totalTimeoutSeconds}})
        if (const auto it = file.find(key); it != file.end() && it->is_number() && it->get<double>() > 0)
            *target = it->get<double>();
    if (!url) return settings;
    if (std::string why = platform::UrlPolicy::Check(*url); !why.empty()) {
        Logger::Warning(":: ServerSettings :: the server address is not used (" + why + "); playing offline");
        return settings;
    }
    settings.server_url = *url;
    // Url appends script names directly, so without the slash "/game" and "signin.php" would join
    // as "/gamesignin.php".
    if (settings.server_url.back() != '/') settings.server_url += '/';
    if (settings.secret.empty()) Logger::Warning(":: ServerSettings :: no checksum key is set");
    return settings;
}
