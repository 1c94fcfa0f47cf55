/*
 * Plays a solution section by section. Each PlaybackStep plays one recorded frame until the
 * section has none left, then runs the finger part, and TouchEnded moves the cursor to the next
 * section once the path is complete. A step does nothing unless both started_ and the game
 * manager's isPlayingSolution are set. Miners, obstacles and the exit door are told about pauses
 * and animation through named broadcasts.
 */
#include "level/solution/SolutionPlayer.h"

#include <string>

#include "core/Logger.h"
#include "core/solution/SolutionScript.h"
#include "core/solution/TutorialHand.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "level/GameManager.h"
#include "level/runtime/LevelBroadcaster.h"
#include "objects/ExitScript.h"

namespace {

// Built again for each use, so it takes the parents and the exit door the game manager has at that
// moment; without a door it passes null.
LevelBroadcaster LevelOf(const GameManager& game) {
    return LevelBroadcaster(game.obstaclesParent, game.minersParent,
                            game.exitDoor ? &game.exitDoor->gameObject() : nullptr);
}

} // namespace

void SolutionPlayer::BeginPlayback(Solution solution) {
    cursor.Begin(std::move(solution));
    breaks.Clear();
    // Holds PlaybackStep back although isPlayingSolution is set just below; StartPlayback releases
    // it after the delay.
    started_ = false;
    game_.isPlayingSolution = true;
    game_.StopCoroutine("StartPlaybackDelayed");
    game_.StartCoroutine(StartPlaybackDelayed(), "StartPlaybackDelayed");
}

void SolutionPlayer::BeginGuidedPlayback(Solution solution) {
    // A delayed start still waiting would pause the obstacles and send StartPlayback to the miners
    // during the guided run, so it is cancelled first.
    game_.StopCoroutine("StartPlaybackDelayed");
    cursor.Begin(std::move(solution));
    breaks.Clear();
    started_ = true;
    game_.isPlayingSolution = true;
}

// Leaves isPlayingSolution and the cursor alone, so a delayed start that is already waiting can
// still set the playback going afterwards.
void SolutionPlayer::Stop() {
    started_ = false;
    breaks.Clear();
    if (solutionArrow) solutionArrow->CleanUp(true);
}

engine::Routine SolutionPlayer::StartPlaybackDelayed() {
    // A restarted level builds over a few frames, with its steps held: the
    // playback starts in the built level's first step.
    do co_await engine::WaitForFixedUpdate{};
    while (game_.buildRunning);
    // The playback may have been called off during the wait.
    if (!game_.isPlayingSolution) co_return;
    if (game_.physicsPaused) game_.ResumePhysics();
    StartPlayback();
}

void SolutionPlayer::StartPlayback() {
    Logger::Log("Pause Physics for playback");
    const LevelBroadcaster level = LevelOf(game_);
    level.Send("Pause", LevelBroadcaster::Obstacles | LevelBroadcaster::Exit);
    level.Send("StartPlayback", LevelBroadcaster::Miners);
    started_ = true;
}

void SolutionPlayer::EndPlayback() {
    Logger::Log("Resume Physics - playback ended");
    game_.isShowingSolution = false;
    const LevelBroadcaster level = LevelOf(game_);
    level.Send("Resume", LevelBroadcaster::Obstacles | LevelBroadcaster::Exit);
    level.Send("EndPlayback", LevelBroadcaster::Miners);
}

void SolutionPlayer::PausePlaybackAnim() {
    Logger::Log("Pause Playback anim");
    LevelOf(game_).Send("PausePlaybackAnim", LevelBroadcaster::Miners);
}

void SolutionPlayer::ResumePlaybackAnim() {
    Logger::Log("Resume Playback anim");
    LevelOf(game_).Send("ResumePlaybackAnim", LevelBroadcaster::Miners);
}

void SolutionPlayer::PlaybackStep() {
    if (!game_.isPlayingSolution || !started_) return;
    if (cursor.FramesLeft()) {
        PlayFrame();
    } else if (!cursor.IsLastSection() || !cursor.dragList().empty()) {
        FingerPart();
    } else {
        // Reached only in a last section without a finger path; a last section that has one keeps
        // running the finger part.
        Logger::Log("solution playback done!");
        game_.isPlayingSolution = false;
        game_.isShowingSolution = false;
        game_.ResumePhysics();
    }
}

void SolutionPlayer::PlayFrame() {
    const auto& frames = cursor.playbackFrames();
    for (const SolutionPlayback& entry : frames[static_cast<std::size_t>(cursor.solutionPlaybackIndex)].pList) {
        breaks.NoteEntry(entry.action);
        entries_.Play(entry);
    }
    // Asked after the whole frame has been noted, so entries of the same frame are judged
    // together.
    if (breaks.TakeFinished()) StartBreaks();
    ++cursor.solutionPlaybackIndex;
    // With three frames, playing index 2 moves it to 3, and the miners' animation pauses in that
    // same step.
    if (cursor.solutionPlaybackIndex == static_cast<int>(frames.size())) {
        // Breaks among the last entries have no later entry to set them off.
        if (breaks.TakePending()) StartBreaks();
        PausePlaybackAnim();
    }
}

void SolutionPlayer::StartBreaks() { game_.StartCoroutine(breaks.Co_BreakObjects(), "Co_BreakObjects"); }

int SolutionPlayer::FingersDown() const { return game_.scene().engine().input().touchCount(); }

void SolutionPlayer::FingerPart() {
    const bool guided = guidance.solutionDragTut;
    const bool automatic = game_.AutoSimulateTouch();
    if (automatic && !guided) {
        if (game_.tutHand) game_.tutHand->Hide();
    } else {
        // The simulated finger counts as pressed here even when no real touch exists.
        guidance.Step(game_.tutHand, cursor.dragList(), cursor.solutionDragIndex, automatic || FingersDown() > 0);
    }
    // The guided level shows the hand only.
    if (guided) return;
    if (solutionArrow) solutionArrow->UpdateArrow1(cursor.dragList(), cursor.solutionDragIndex);
    // Lets the simulated finger's moves through SolutionDriver::TouchMoved, which ignores them
    // until now.
    game_.isShowingSolution = true;
}

void SolutionPlayer::TouchEnded() {
    if (!game_.isPlayingSolution) return;
    // Sent on any lift during playback, even when the next test keeps the section where it is.
    ResumePlaybackAnim();
    // A section's frames play before its finger part; an early lift (or an
    // empty finger path) must not skip them.
    if (cursor.FramesLeft() || !cursor.DragComplete()) return;
    game_.isShowingSolution = false;
    if (solutionArrow) solutionArrow->CleanUp(true);
    if (cursor.IsLastSection()) {
        // The last section keeps its lists, so its remaining steps still play.
        Logger::Log("solution playback done?");
        // Outside the guided level the flag stays set, and PlaybackStep goes on with the last
        // section.
        if (guidance.solutionDragTut) game_.isPlayingSolution = false;
        return;
    }
    cursor.NextSection();
    Logger::Log("section index:" + std::to_string(cursor.solutionSectionIndex) + " of " +
                std::to_string(cursor.SectionCount()));
}
