/*
 * Keeps typed values in a map under one mutex and moves them to and from a JSON file. Binding a
 * path loads the file, falling back to the last good copy when it is damaged, and sets entries of
 * the wrong shape aside. Setters and deletions change only the map, so nothing reaches the disk
 * until Save. Save writes a temporary file, keeps the current file as the last good copy and then
 * puts the new one in its place.
 */
#include "platform/Preferences.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/SafeFile.h"

namespace platform {
namespace {

using nlohmann::json;

// These names are stored in the files; after a change, entries written under the old name would
// load as malformed.
constexpr const char* kTypeInt = "int";
constexpr const char* kTypeFloat = "float";
constexpr const char* kTypeString = "string";

// A preferences file is a few kilobytes; anything near this is not one.
constexpr std::size_t kMaxFileBytes = 16u << 20;

// Unsigned numbers are compared as unsigned first: 18446744073709551615 read as a long long would
// turn into -1 and seem to fit. 3000000000 is refused because it exceeds 2147483647.
bool FitsInt(const json& v) {
    if (v.is_number_unsigned()) return v.get<unsigned long long>() <= INT32_MAX;
    return v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX;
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

// Runs with mutex_ already held by Bind, so it must not call the public getters or setters, which
// lock it again.
void Preferences::Load() {
    recovery_ = Recovery::None;
    std::error_code ec;
    if (path_.empty()) return;
    std::map<std::string, json, std::less<>> malformed;
    const bool present = std::filesystem::exists(path_, ec);
    if (present && !std::filesystem::is_regular_file(path_, ec)) {
        Log::Error("Preferences: " + path_.string() + " is not a file; using defaults");
        return;
    }
    // Entries of the wrong shape do not make the file count as damaged: the others are loaded, and
    // recovery_ stays None.
    if (present && ReadFile(path_, malformed)) {
        KeepMalformed(malformed);
        return;
    }
    if (!present) return;
    values_.clear();
    // Kept under a name of its own, so no later damage overwrites it.
    const std::filesystem::path aside = SafeFile::StampedName(path_, "corrupt");
    // Once moved away, the damaged file is no longer at path_, where the next Save would link it
    // over the last good copy.
    std::filesystem::rename(path_, aside, ec);
    Log::Error("Preferences: " + path_.string() + " is corrupt; copy kept as " + aside.string() +
               (ec ? " failed: " + ec.message() : std::string()));
    if (!std::filesystem::exists(LastGoodPath(), ec)) {
        recovery_ = Recovery::Defaults;
        Log::Error("Preferences: no last good copy; using defaults");
        return;
    }
    malformed.clear();
    if (ReadFile(LastGoodPath(), malformed)) {
        recovery_ = Recovery::FromLastGood;
        Log::Error("Preferences: restored from the last good copy " + LastGoodPath().string());
        KeepMalformed(malformed);
    } else {
        values_.clear();
        recovery_ = Recovery::Defaults;
        Log::Error("Preferences: the last good copy " + LastGoodPath().string() + " is corrupt too; using defaults");
    }
}

// Adds well-formed entries to values_ and the others to malformed. An unreadable, oversized or
// unparsable file, or one whose top level is not an object, returns false before either is
// touched.
bool Preferences::ReadFile(const std::filesystem::path& file, std::map<std::string, json, std::less<>>& malformed) {
    std::string error;
    const auto text = SafeFile::ReadCapped(file, kMaxFileBytes, error);
    if (!text) {
        Log::Error("Preferences: " + file.string() + " " + error);
        return false;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
    // checks.
    const json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    for (const auto& [key, entry] : doc.items()) {
        // An entry looks like {"type": "float", "value": 0.5}. The contains checks must come
        // before the lookups, because operator[] on a const object requires the key to exist.
        const bool shaped =
            entry.is_object() && entry.contains("type") && entry.contains("value") && entry["type"].is_string();
        const std::string type = shaped ? entry["type"].get<std::string>() : std::string();
        const json& v = shaped ? entry["value"] : entry;
        // The value must suit its stated type: 2.5 marked as int is malformed, while 1 marked as
        // float is accepted. The FLT_MAX limit keeps the narrowing cast in range. An unknown type
        // falls through to malformed.
        if (type == kTypeInt && FitsInt(v))
            values_[key] = static_cast<int>(v.get<long long>());
        else if (type == kTypeFloat && v.is_number() && std::abs(v.get<double>()) <= FLT_MAX)
            values_[key] = static_cast<float>(v.get<double>());
        else if (type == kTypeString && v.is_string())
            values_[key] = v.get<std::string>();
        else
            malformed[key] = entry;
    }
    return true;
}

// A malformed entry may still be worth something to whoever looks: it goes
// to the side file, which the next save no longer holds it from.
void Preferences::KeepMalformed(const std::map<std::string, json, std::less<>>& malformed) {
    if (malformed.empty()) return;
    std::string error;
    json kept = json::object();
    // The side file is rewritten whole, so entries from earlier loads are read back first and
    // kept. A key that turns up again replaces its older entry.
    if (const auto text = SafeFile::ReadCapped(MalformedPath(), kMaxFileBytes, error)) {
        json earlier = json::parse(*text, nullptr, false);
        if (earlier.is_object()) kept = std::move(earlier);
    }
    for (const auto& [key, entry] : malformed) {
        kept[key] = entry;
        Log::Error("Preferences: malformed entry \"" + key + "\" in " + path_.string() + " moved to " +
                   MalformedPath().string());
    }
    if (!SafeFile::WriteAtomically(MalformedPath(), kept.dump(1, ' ', false, json::error_handler_t::replace), error))
        Log::Error("Preferences: cannot write " + MalformedPath().string() + ": " + error);
}

// Does not convert between types: after SetInt("a", 3), GetFloat("a", 1.0f) returns 1.0, although
// HasKey("a") is true.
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
    // The map's transparent comparison lets a string_view be looked up directly; a std::string key
    // is built only for a new entry.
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
    // Erased through the iterator, because std::map takes a string_view key in erase only from
    // C++23 on.
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void Preferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
}

// Holds the mutex through the file work, so the saved values belong to one moment and two saves on
// this object cannot mix. Other threads wait meanwhile, even to read.
bool Preferences::Save() {
    std::lock_guard lock(mutex_);
    if (path_.empty()) return true;
    json doc = json::object();
    // The type is written beside the value because ReadFile relies on it to choose the variant's
    // alternative.
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            doc[key] = {{"type", kTypeInt}, {"value", *i}};
        else if (const float* f = std::get_if<float>(&value))
            doc[key] = {{"type", kTypeFloat}, {"value", *f}};
        else
            doc[key] = {{"type", kTypeString}, {"value", std::get<std::string>(value)}};
    }
    std::error_code ec;
    // The result is not checked here: if the folder cannot be made, the write below fails and
    // reports it.
    if (!path_.parent_path().empty()) std::filesystem::create_directories(path_.parent_path(), ec);
    // Replaced by nothing: invalid UTF-8 in a string would make dump throw.
    const std::string text = doc.dump(1, ' ', false, json::error_handler_t::replace);
    const auto temp = SafeFile::TempFor(path_);
    std::string error;
    // The whole text goes to the temporary file before path_ is touched, so a failure here loses
    // only the new values on disk.
    if (!SafeFile::WriteFlushed(temp, text, error)) {
        Log::Error("Preferences: writing " + temp.string() + " failed (" + error + "); " + path_.string() +
                   " is unchanged");
        std::filesystem::remove(temp, ec);
        return false;
    }
    // Must come before Publish, after which path_ would already be the new file, and after the
    // write, so that a failed write leaves the last good copy alone. Its own failure only logs a
    // warning and does not stop the save.
    KeepLastGood();
    if (!SafeFile::Publish(temp, path_, error)) {
        Log::Error("Preferences: cannot replace " + path_.string() + ": " + error);
        return false;
    }
    return true;
}

// The file about to be replaced becomes the last good copy. A hard link
// keeps the file itself in place throughout, so there is never a moment
// without one; only a file that read well is ever linked.
void Preferences::KeepLastGood() {
    std::error_code ec;
    // On a first save there is no file to keep.
    if (!std::filesystem::is_regular_file(path_, ec)) return;
    const auto link = SafeFile::TempFor(LastGoodPath());
    // Clears a leftover from an interrupted save, since a hard link cannot be created over an
    // existing name.
    std::filesystem::remove(link, ec);
    std::filesystem::create_hard_link(path_, link, ec);
    std::string error;
    if (ec || !SafeFile::Publish(link, LastGoodPath(), error))
        Log::Warning("Preferences: the last good copy " + LastGoodPath().string() +
                     " was not kept: " + (ec ? ec.message() : error));
}

} // namespace platform
