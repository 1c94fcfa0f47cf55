#pragma once
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// Small persistent values by key (settings, flags, counters), kept as a
// JSON file with each value's type. A missing file reads as empty; a file
// that cannot be read is logged and set aside, and the values read as
// their defaults. Save writes atomically: a crash mid-save leaves the
// previous file intact.
class Preferences {
public:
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

private:
    using Value = std::variant<int, float, std::string>;
    void Bind(std::filesystem::path file);
    void Load();
    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);

    mutable std::mutex mutex_;
    std::filesystem::path path_;
    std::map<std::string, Value, std::less<>> values_;
};

} // namespace platform
