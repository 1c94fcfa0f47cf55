#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "level/runtime/LevelFileReader.h"
#include "level/runtime/LevelRunResult.h"
#include "level/runtime/StrokeTouches.h"

class HeadlessRecording;

// Plays a level file without a window (the null renderer, one physics step
// a frame): the strokes go in as touches, through the touch handler as a
// finger's would, at the built level's first step, and it steps until a win,
// a loss or the time limit.
class HeadlessLevelRun {
public:
    static constexpr double defaultSeconds = 120.0;
    // The screen the strokes are mapped through, the window's default.
    static constexpr int screenWidth = 540;
    static constexpr int screenHeight = 960;

    // With `recording` the strokes are recorded (a finished recording is
    // the win) or a solution plays back.
    static LevelRunResult Run(const LevelFileReader::Content& level, const std::vector<DigStroke>& digs,
                              double seconds = defaultSeconds, HeadlessRecording* recording = nullptr);
    static constexpr std::size_t kMaxStrokePoints = 10000;
    // "x1,y1 x2,y2 ..." in world units, each within LevelDataValidator::MaxCoordinate
    // and at most kMaxStrokePoints; false for anything else.
    static bool ParseStroke(const std::string& text, DigStroke& stroke);
};
