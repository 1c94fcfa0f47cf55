/*
 * Parses dig strokes from text and plays one level file on an engine that lives only for the call.
 * Each pass of the loop lets the run queue its touches first and then advances one frame of
 * exactly the fixed physics step.
 */
#include "level/runtime/HeadlessLevelRun.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "core/LevelDataValidator.h"
#include "engine/Engine.h"
#include "level/runtime/LevelFileRun.h"
#include "screens/UIManager.h"

bool HeadlessLevelRun::ParseStroke(const std::string& text, DigStroke& stroke) {
    std::istringstream in(text);
    std::string point;
    stroke.clear();
    while (in >> point) {
        float x = 0.0f, y = 0.0f;
        char comma = 0, rest = 0;
        // The last %c catches leftovers: "1,2" fills three fields and passes, "1,2x" fills four
        // and "1;2" fails the comma test.
        if (std::sscanf(point.c_str(), "%f%c%f%c", &x, &comma, &y, &rest) != 3 || comma != ',') return false;
        // Far outside any cave a stroke would only cost time and memory.
        constexpr float kLimit = LevelDataValidator::MaxCoordinate;
        // The negated comparison also refuses NaN, which sscanf can read.
        if (!(std::abs(x) <= kLimit && std::abs(y) <= kLimit) || stroke.size() >= kMaxStrokePoints) return false;
        stroke.emplace_back(x, y);
    }
    return !stroke.empty();
}

LevelRunResult HeadlessLevelRun::Run(const LevelFileReader::Content& level, const std::vector<DigStroke>& digs,
                                     double seconds, HeadlessRecording* recording) {
    engine::Engine engine;
    engine.input().screenSize = glm::vec2(screenWidth, screenHeight);
    LevelFileRun run(level, {digs, seconds, recording});
    run.Build(engine.scene());
    while (!run.Done()) {
        run.BeforeFrame(engine);
        engine.Frame(engine.time().fixedDeltaTime);
    }
    const LevelRunResult out = run.Result();
    // The state is static and outlives this engine, so it is put back once the result is taken.
    UIManager::state = GameState::loading;
    return out;
}
