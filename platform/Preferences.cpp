#include "platform/Preferences.h"

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "platform/Log.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr const char* kTypeInt = "int";
constexpr const char* kTypeFloat = "float";
constexpr const char* kTypeString = "string";

bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool WriteFileAtomically(const std::filesystem::path& target, const std::string& text) {
    const std::filesystem::path temp = target.string() + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        Log::Error("Preferences: cannot write " + temp.string());
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        Log::Error("Preferences: writing " + temp.string() + " failed; " + target.string() + " is unchanged");
        std::remove(temp.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        Log::Error("Preferences: cannot replace " + target.string() + ": " + ec.message());
        std::remove(temp.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

} // namespace

Preferences::Preferences(std::filesystem::path file) { Bind(std::move(file)); }

// Reads the file; values set before binding are newer and stay on top.
void Preferences::Bind(std::filesystem::path file) {
    std::lock_guard lock(mutex_);
    auto earlier = std::move(values_);
    values_.clear();
    path_ = std::move(file);
    Load();
    for (auto& [key, value] : earlier) values_[key] = std::move(value);
}

void Preferences::Load() {
    std::error_code ec;
    if (path_.empty() || !std::filesystem::exists(path_, ec)) return;
    if (!std::filesystem::is_regular_file(path_, ec)) {
        Log::Error("Preferences: " + path_.string() + " is not a file; using defaults");
        return;
    }
    std::ifstream in(path_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const json doc = json::parse(buffer.str(), nullptr, false);
    if (!in || doc.is_discarded() || !doc.is_object()) {
        // Kept aside so that the next Save does not erase what may be recovered.
        const std::filesystem::path aside = path_.string() + ".corrupt";
        std::filesystem::copy_file(path_, aside, std::filesystem::copy_options::overwrite_existing, ec);
        Log::Error("Preferences: " + path_.string() + " is corrupt; using defaults (copy kept as " +
                   aside.string() + ")");
        return;
    }
    for (const auto& [key, entry] : doc.items()) {
        const bool shaped = entry.is_object() && entry.contains("type") && entry.contains("value") &&
                            entry["type"].is_string();
        const std::string type = shaped ? entry["type"].get<std::string>() : std::string();
        const json& v = shaped ? entry["value"] : entry;
        if (type == kTypeInt && v.is_number_integer() && v.get<long long>() >= INT32_MIN &&
            v.get<long long>() <= INT32_MAX)
            values_[key] = static_cast<int>(v.get<long long>());
        else if (type == kTypeFloat && v.is_number())
            values_[key] = v.get<float>();
        else if (type == kTypeString && v.is_string())
            values_[key] = v.get<std::string>();
        else
            Log::Error("Preferences: ignoring malformed entry \"" + key + "\" in " + path_.string());
    }
}

template <class T>
T Preferences::Get(std::string_view key, T defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue; // stored with another type
}

void Preferences::Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const { return Get<int>(key, defaultValue); }
void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
float Preferences::GetFloat(std::string_view key, float defaultValue) const { return Get<float>(key, defaultValue); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get<std::string>(key, std::string(defaultValue));
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void Preferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
}

bool Preferences::Save() {
    std::lock_guard lock(mutex_);
    if (path_.empty()) return true;
    json doc = json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            doc[key] = {{"type", kTypeInt}, {"value", *i}};
        else if (const float* f = std::get_if<float>(&value))
            doc[key] = {{"type", kTypeFloat}, {"value", *f}};
        else
            doc[key] = {{"type", kTypeString}, {"value", std::get<std::string>(value)}};
    }
    std::error_code ec;
    if (!path_.parent_path().empty()) std::filesystem::create_directories(path_.parent_path(), ec);
    // Replaced by nothing: invalid UTF-8 in a string would make dump throw.
    return WriteFileAtomically(path_, doc.dump(1, ' ', false, json::error_handler_t::replace));
}

} // namespace platform
