/*
 * Passes physics steps and touches on to the recorder or the player, choosing by the
 * isRecordingSolution and isPlayingSolution flags of the game manager. In TouchMoved and
 * TouchEnded recording is tested first, so it wins if both flags are set. Playback moves advance
 * the cursor that the player shares with the simulated finger.
 */
#include "level/solution/SolutionDriver.h"

#include "core/solution/RecordedDragFollower.h"
#include "core/solution/RecordingMarker.h"
#include "core/solution/TutorialHand.h"
#include "level/GameManager.h"

// Members are built in declaration order, whatever the order here, so player must stay declared
// before autoTouch, which is given its cursor.
SolutionDriver::SolutionDriver(GameManager& game) :
    recorder(game), player(game), hint(game, *this), autoTouch(game, player.cursor, *this), guided(game, player),
    game_(game) {}

void SolutionDriver::SetStore(ISolutionStore* solutionStore) {
    store = solutionStore;
    // The recorder keeps its own pointer, so assigning the public store field directly would not
    // reach it.
    recorder.store = solutionStore;
}

void SolutionDriver::Step() {
    recorder.RecordStep();
    player.PlaybackStep();
}

void SolutionDriver::StartAutoTouches() {
    game_.StopCoroutine("Co_AutoSimulateTouch");
    game_.StartCoroutine(autoTouch.Co_AutoSimulateTouch(), "Co_AutoSimulateTouch");
}

void SolutionDriver::LevelCleanedUp() {
    if (game_.tutHand) game_.tutHand->Hide();
    if (game_.marker) game_.marker->transform().setPosition(RecordingMarker::away);
    player.Stop();
}

int SolutionDriver::FingersDown() const { return player.FingersDown(); }

bool SolutionDriver::TakesTouchesWhilePaused() const { return game_.isPlayingSolution || game_.isRecordingSolution; }

bool SolutionDriver::IsRecording() const { return game_.isRecordingSolution; }

bool SolutionDriver::PlaysItself() const { return game_.isPlayingSolution && game_.AutoSimulateTouch(); }

void SolutionDriver::ResumeGuidedLevel() { guided.ResumeOnTouch(); }

void SolutionDriver::TouchBegan() {
    // Physics stays paused while the path is drawn, until CloseSection resumes it.
    if (game_.isRecordingSolution && FingersDown() <= 1) game_.PausePhysics();
}

void SolutionDriver::TouchEnded() {
    // While more than one finger is counted a lift closes nothing; the simulated finger skips this
    // test.
    if (!game_.AutoSimulateTouch() && FingersDown() > 1) return;
    player.guidance.fingerOffPath = false;
    if (game_.isRecordingSolution)
        recorder.CloseSection();
    else if (game_.isPlayingSolution)
        player.TouchEnded();
}

bool SolutionDriver::TouchMoved(glm::vec2 pos) {
    if (game_.isRecordingSolution) {
        recorder.AddDragPoint(pos.x, pos.y);
        return false;
    }
    if (!game_.isPlayingSolution || player.cursor.dragList().empty()) return false;
    const bool automatic = game_.AutoSimulateTouch();
    // The simulated finger's move is swallowed until FingerPart sets isShowingSolution.
    if (automatic && !game_.isShowingSolution) return true;
    const int before = player.cursor.solutionDragIndex;
    const bool pressed = RecordedDragFollower::Follow(player.cursor, game_.cutter(), pos, automatic);
    // Index 4 before and after with the finger far away is off the path; a step to 5 is not.
    if (player.guidance.solutionDragTut && !automatic)
        player.guidance.fingerOffPath =
            player.cursor.solutionDragIndex == before && !RecordedDragFollower::IsNear(player.cursor, pos);
    if (game_.tutHand) game_.tutHand->SetPressed(pressed);
    return true;
}
