#pragma once
#include <optional>
#include <vector>

#include "level/runtime/LevelFileReader.h"
#include "level/runtime/LevelRunResult.h"
#include "level/runtime/SingleLevelStore.h"
#include "level/runtime/StrokeTouches.h"

namespace engine {
class Engine;
class Scene;
} // namespace engine
class GameManager;
class HeadlessRecording;

// One level file played in a scene of its own, the same in the window and
// headless: the cave's camera, light and wall, the runtime with the file as
// its only level, and the in-level display. Nothing of the player's is read
// or stored. The strokes go in as touches for the built level's first
// physics step, and the run ends at the step where the level is won or lost,
// or at the time limit, so any frame rate gives the same outcome.
class LevelFileRun {
public:
    static constexpr int maxBuildFrames = 600;

    struct Options {
        std::vector<DigStroke> digs;
        double seconds = 120.0;
        // Records the strokes, or plays a solution back instead.
        HeadlessRecording* recording = nullptr;
        // The stages the level's theme comes from; without its stage, the first theme.
        std::vector<Stage> stages;
    };

    LevelFileRun(const LevelFileReader::Content& level, Options options);
    LevelFileRun(const LevelFileRun&) = delete;
    LevelFileRun& operator=(const LevelFileRun&) = delete;

    // Fills the scene and opens the game view; the level builds over the
    // next frames.
    void Build(engine::Scene& scene);
    // Before each frame: once the level stands, its strokes are queued.
    void BeforeFrame(engine::Engine& engine);
    bool Done() const;
    // The level stood and its strokes went in.
    bool started() const { return started_; }
    LevelRunResult Result() const;
    GameManager* game() const { return game_; }

private:
    bool Ready() const;

    const LevelFileReader::Content& level_;
    Options options_;
    SingleLevelStore store_;
    StrokeTouches strokes_;
    GameManager* game_ = nullptr;
    bool started_ = false;
    int framesWaited_ = 0;
    long long stepLimit_ = 0;
};
