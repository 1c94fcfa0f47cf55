#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "level/runtime/LevelFileReader.h"

// One finger stroke in world units, applied as a cut along its points.
using DigStroke = std::vector<glm::vec2>;

class HeadlessRecording;

struct LevelRunResult {
    std::string result = "running"; // "won", "lost" or "running"
    int miners = 0;
    int exited = 0;
    int dead = 0;
    int coins = 0;
    long long steps = 0;
    double game_seconds = 0.0;

    std::string ToJson() const;
};

// Plays a level without a window: builds it, applies the strokes before
// the first physics step and steps until a win, a loss or the time limit.
class HeadlessLevelRun {
public:
    static constexpr double defaultSeconds = 120.0;

    // With `recording` the strokes are recorded (a finished recording is
    // the win) or a solution plays back.
    static LevelRunResult Run(const LevelFileReader::Content& level, const std::vector<DigStroke>& digs,
                              double seconds = defaultSeconds, HeadlessRecording* recording = nullptr);
    static constexpr std::size_t kMaxStrokePoints = 10000;
    // "x1,y1 x2,y2 ..." in world units, each within LevelDataValidator::MaxCoordinate
    // and at most kMaxStrokePoints; false for anything else.
    static bool ParseStroke(const std::string& text, DigStroke& stroke);
};
