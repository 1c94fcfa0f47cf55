#pragma once
#include <optional>
#include <string>

#include "core/solution/Solution.h"
#include "level/runtime/HeadlessLevelRun.h"

class GameManager;

// The solution side of a level-file run: either records the strokes, which
// reach the touch handler as touches, or plays a solution back as a free hint.
class HeadlessRecording {
public:
    static HeadlessRecording Record() { return HeadlessRecording(std::nullopt); }
    static HeadlessRecording Play(Solution solution) { return HeadlessRecording(std::move(solution)); }

    // The built level, before its first touch and physics step; the object
    // must stay where it is from here until the run ends.
    void Begin(GameManager& game);
    // The last miner went out while recording.
    bool Recorded() const { return recorded_.has_value(); }
    // The compressed text of the finished recording; empty when too large.
    const std::string& Compressed() const;

private:
    explicit HeadlessRecording(std::optional<Solution> playback) : playback_(std::move(playback)) {}

    std::optional<Solution> playback_;
    GameManager* game_ = nullptr;
    std::optional<std::string> recorded_;
};
