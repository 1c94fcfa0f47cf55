#pragma once
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// Small persistent values by key (settings, flags, counters), kept as a
// JSON file with each value's type. A missing file reads as empty. Save
// writes atomically and keeps the file it replaces as the last good copy; a
// file that cannot be read is kept under a time-stamped name and the values
// come from the last good copy (else their defaults). An entry of the wrong
// shape goes to a side file instead of being dropped.
class Preferences {
public:
    enum class Recovery {
        None,         // the file read as it was (or there was none)
        FromLastGood, // the file was damaged; the last good copy was read
        Defaults,     // the file was damaged and no good copy was left
    };

    // In memory only: Save has nothing to write.
    Preferences() = default;
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file; false (and a logged error) when it could not.
    bool Save();
    const std::filesystem::path& path() const { return path_; }
    // How the values were read when the file was bound.
    Recovery recovery() const { return recovery_; }
    std::filesystem::path LastGoodPath() const { return path_.string() + ".last-good"; }
    std::filesystem::path MalformedPath() const { return path_.string() + ".malformed"; }

private:
    using Value = std::variant<int, float, std::string>;
    void Bind(std::filesystem::path file);
    void Load();
    // The values of one file; false when it is not a readable preferences file.
    bool ReadFile(const std::filesystem::path& file, std::map<std::string, nlohmann::json, std::less<>>& malformed);
    void KeepMalformed(const std::map<std::string, nlohmann::json, std::less<>>& malformed);
    void KeepLastGood();
    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);

    mutable std::mutex mutex_;
    std::filesystem::path path_;
    std::map<std::string, Value, std::less<>> values_;
    Recovery recovery_ = Recovery::None;
};

} // namespace platform
