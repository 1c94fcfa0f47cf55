#pragma once
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

// An inspection of the in-level display for screenshot runs: once the level
// shows, every part of the display is switched on (buttons, skip prompt,
// counters, plate, stage bar, tips) and its laid-out rectangles are checked:
// every control and text inside the screen and its safe area, no two texts
// or controls overlapping, and the buttons the same share of the screen's
// width on every screen up to 3:4.
class LayoutCheck {
public:
    // Frames the shown level settles before everything is switched on.
    static constexpr int settleFrames = 3;

    // Runs each frame before the engine's; checks once, on the frame after
    // switching everything on.
    void Feed(engine::Engine& engine);
    bool checked() const { return checked_; }
    const std::vector<std::string>& failures() const { return failures_; }
    // One line on what was checked.
    const std::string& summary() const { return summary_; }

    static std::vector<std::string> Check(engine::Engine& engine, std::string& summary);
    // The shown controls and texts under `container`: inside the screen and
    // its safe area, none overlapping another (nested ones excepted).
    static std::vector<std::string> CheckScreen(engine::Engine& engine, engine::GameObject& container,
                                                std::size_t& controls, std::size_t& texts);
    static void ShowEverything();

private:
    int readyFrames_ = 0;
    bool shown_ = false;
    bool checked_ = false;
    std::vector<std::string> failures_;
    std::string summary_;
};
