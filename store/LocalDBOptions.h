#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {
class Preferences;
}
namespace engine {
class Scene;
}

// Where the store finds its files and whom it tells about start-up.
struct LocalDBOptions {
    // The persistent data folder of the player.
    std::filesystem::path dataFolder;
    // The packaged copies; empty: the content built with this program.
    std::filesystem::path packageFolder;
    // The running app's version; empty: this build's version.
    std::string appVersion;
    // The player's preferences; empty: a set of the store's own, kept in memory.
    platform::Preferences* preferences = nullptr;
    // When given and its active scene is "Loader", construction ends by loading "Main".
    engine::Scene* scene = nullptr;
    // Shows a line on the loading screen.
    std::function<void(std::string_view)> showLoadingText;
    // The game's server clock; empty: the system clock.
    std::function<std::chrono::system_clock::time_point()> serverTime;

    static std::filesystem::path BuiltContentFolder();
    static std::string BuildAppVersion();
};
