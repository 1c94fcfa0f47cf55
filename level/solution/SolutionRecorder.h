#pragma once
#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

class GameManager;
class ISolutionStore;

// Records a play of the level: one frame per physics step in which a miner
// or a prop changed, and a new section at every lift of the finger.
class SolutionRecorder {
public:
    explicit SolutionRecorder(GameManager& game) : game_(game) {}

    ISolutionStore* store = nullptr;
    // Receives the JSON of every completed recording (the headless runner's file).
    std::function<void(const std::string& json)> onRecorded;

    void BeginRecordSolution();
    // BeginRecordSolution without the restart: the level as it stands.
    void BeginRecording();
    void EndRecordSolution(bool completed);
    void DeleteSolution(int level_id);

    // One physics step: a frame when no finger is down, and the marker
    // follows the pointer.
    void RecordStep();
    void AddDragPoint(float worldX, float worldY);
    // The finger was lifted: physics moves again in a new section.
    void CloseSection();

private:
    int LevelId() const;
    void RecordFrame();
    void MoveMarker();

    // The last finger position seen, in screen pixels.
    std::optional<glm::vec2> pointer_;

    GameManager& game_;
};
