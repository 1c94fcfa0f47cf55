#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// What the command line asked for.
struct AppOptions {
    bool help = false;
    std::filesystem::path dataDir;
    // The game server's address, when given on the command line.
    std::optional<std::string> server;
    bool headless = false;
    std::optional<int> frames; // run this many frames, then exit
    std::optional<int> fps;    // frames a second: the window's pace, headless frame time
    std::filesystem::path screenshot;
    glm::ivec2 size{540, 960};
    // Pixels a notch hides at each edge: left, bottom, right, top.
    glm::vec4 safeArea{0.0f};
    // Switch every part of the in-level display on and check its layout.
    bool layoutCheck = false;
    // Play the shown level to this result ("won" or "lost") and check the
    // layout of the screen that follows.
    std::string result;
    std::filesystem::path checkScreenshot;
    // Level run, in the window or headless: the level file, its finger
    // strokes and time limit.
    std::filesystem::path level;
    std::vector<std::string> digs;
    std::optional<double> seconds;
    bool json = false;
    // Exit once the game's first screen (main menu or first level) is open,
    // printing after how many frames.
    bool untilFirstScreen = false;
    // Print frame-time percentiles and draw counts at exit.
    bool frameStats = false;
    // Write the run's strokes as a solution; or play a solution instead.
    std::filesystem::path record;
    std::filesystem::path solution;

    // Frames to run, or none to run until the window closes.
    std::optional<int> FrameLimit() const;
};

struct AppOptionsError {
    std::string message;
};

std::variant<AppOptions, AppOptionsError> ParseAppOptions(int argc, const char* const* argv);
const char* AppHelpText();
