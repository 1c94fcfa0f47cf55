#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Where the game keeps the player's files and finds its packaged ones.
class AppPaths {
public:
    using Environment = std::function<std::optional<std::string>(const char*)>;

    // `--data-dir`, else $XDG_DATA_HOME/sandpath, else ~/.local/share/sandpath;
    // empty when none can be told (no HOME either).
    static std::filesystem::path DataFolder(const std::filesystem::path& option, const Environment& env);
    // The process environment.
    static std::optional<std::string> GetEnv(const char* name);
    // A "content" folder holding the packaged store next to the executable
    // (an installed game), else empty: the store then uses the content
    // built with this program.
    static std::filesystem::path PackageFolder(const char* argv0);
};
