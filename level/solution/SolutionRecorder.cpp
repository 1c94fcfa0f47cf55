/*
 * Gathers a Solution on the game manager while isRecordingSolution is set. RecordStep adds object
 * changes to the last section while no finger is down, AddDragPoint adds the finger's path to that
 * same section, and CloseSection opens the next one at the lift. EndRecordSolution then hands the
 * JSON to the store and the callback, or restarts the level without saving.
 */
#include "level/solution/SolutionRecorder.h"

#include "core/Logger.h"
#include "core/solution/RecordingMarker.h"
#include "core/solution/SolutionJson.h"
#include "core/terrain/TouchHandler.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "level/GameManager.h"
#include "level/runtime/LevelBroadcaster.h"
#include "level/solution/ISolutionStore.h"
#include "objects/ExitScript.h"
#include "store/PlayerData.h"

// The player's data wins over the loaded level's; with neither the id is 0.
int SolutionRecorder::LevelId() const {
    if (game_.playerData) return game_.playerData->level_id;
    return game_.levelData ? game_.levelData->level_id : 0;
}

void SolutionRecorder::BeginRecordSolution() {
    BeginRecording();
    game_.RestartLevel();
    game_.ResumePhysics();
}

void SolutionRecorder::BeginRecording() {
    game_.isPlayingSolution = false;
    game_.isShowingSolution = false;
    game_.solution.emplace();
    // Frames and drag points go to the back of this list, so a first section is made before the
    // flag is set.
    game_.solution->sectionList.emplace_back();
    if (store) store->EnsureSolutionRow(LevelId());
    game_.isRecordingSolution = true;
}

void SolutionRecorder::EndRecordSolution(bool completed) {
    // Cleared before the marker is parked; otherwise the rest of the same RecordStep would move it
    // back to the pointer.
    game_.isRecordingSolution = false;
    if (game_.marker) game_.marker->transform().setPosition(RecordingMarker::away);
    if (!completed) {
        game_.ResumePhysics();
        game_.RestartLevel();
        return;
    }
    // With no solution in memory, an empty one is saved.
    const std::string json = SolutionJson::ToJson(game_.solution ? *game_.solution : Solution{});
    if (store) store->SaveSolution(LevelId(), json);
    if (onRecorded) onRecorded(json);
    game_.ResumePhysics();
}

void SolutionRecorder::DeleteSolution(int level_id) {
    if (store) store->DeleteSolution(level_id);
    // The solution in memory is dropped whichever level the id names.
    game_.solution.reset();
}

void SolutionRecorder::RecordStep() {
    if (!game_.isRecordingSolution) return;
    if (game_.scene().engine().input().touchCount() == 0) RecordFrame();
    // A miner's exit in this frame may have ended the recording.
    if (game_.isRecordingSolution) MoveMarker();
}

void SolutionRecorder::RecordFrame() {
    if (!game_.solution) game_.solution.emplace();
    if (game_.solution->sectionList.empty()) game_.solution->sectionList.emplace_back();
    SolutionPlaybackFrame frame;
    // Points to a local, so receivers may fill the frame during Send but must not keep the
    // pointer.
    SolutionPlaybackFrame* sent = &frame;
    const LevelBroadcaster level(game_.obstaclesParent, game_.minersParent, nullptr);
    level.Send("RecordChanges", LevelBroadcaster::Obstacles, sent);
    if (level.Send("RecordChanges", LevelBroadcaster::Miners, sent) == 0)
        Logger::Error("RecordChanges: no miner answered");
    // Steps without a change leave no frame, so ten still steps between two changes take no time
    // in playback.
    if (!frame.pList.empty()) game_.solution->sectionList.back().playbackFrames.push_back(std::move(frame));
}

void SolutionRecorder::MoveMarker() {
    const engine::Input& input = game_.scene().engine().input();
    // The pointer is the finger; between touches it stays where it was lifted.
    if (input.touchCount() > 0) pointer_ = input.GetTouch(0).position;
    // pointer_ is empty until the first touch, and the marker stays put until then.
    if (!pointer_ || !game_.marker || !game_.touchHandler || !game_.mapping().valid()) return;
    const glm::vec2 world = game_.mapping().ScreenToWorld(game_.touchHandler->LimitPosInsideDiggableArea(*pointer_));
    game_.marker->transform().setPosition(glm::vec3(world, 0.0f));
}

void SolutionRecorder::AddDragPoint(float worldX, float worldY) {
    if (!game_.isRecordingSolution) return;
    if (!game_.solution) game_.solution.emplace();
    if (game_.solution->sectionList.empty()) game_.solution->sectionList.emplace_back();
    game_.solution->sectionList.back().dragList.emplace_back(glm::vec2(worldX, worldY));
}

// Two strokes give three sections; the last holds what happens after the second lift and has no
// path.
void SolutionRecorder::CloseSection() {
    if (!game_.isRecordingSolution) return;
    game_.ResumePhysics();
    if (!game_.solution) game_.solution.emplace();
    game_.solution->sectionList.emplace_back();
}
