#include "level/runtime/HeadlessRecording.h"

#include "core/solution/SolutionCodec.h"
#include "core/solution/SolutionJson.h"
#include "level/GameManager.h"
#include "level/solution/SolutionDriver.h"

void HeadlessRecording::Begin(GameManager& game) {
    game_ = &game;
    SolutionDriver& driver = game.solutions();
    if (playback_) {
        // No screen to map the automatic finger through: it goes straight
        // to the solution's side of the touch handler.
        game.touchHandler = nullptr;
        game.autoSimulateTouch = true;
        driver.player.BeginPlayback(*playback_);
        driver.StartAutoTouches();
        return;
    }
    driver.recorder.onRecorded = [this](const std::string& json) {
        const std::optional<Solution> solution = SolutionJson::FromJson(json);
        recorded_ = solution ? SolutionCodec::EncodeCompressed(*solution) : std::string{};
    };
    driver.recorder.BeginRecording();
}

const std::string& HeadlessRecording::Compressed() const {
    static const std::string none;
    return recorded_ ? *recorded_ : none;
}
