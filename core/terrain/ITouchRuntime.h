#pragma once

// The level runtime's side of touch handling: fast forward, physics pause,
// the miners' path planning, time keeping, the tutorial dialog and the
// interface toolkit's test for a finger over a screen control.
class ITouchRuntime {
public:
    virtual ~ITouchRuntime() = default;
    virtual bool physicsPaused() const = 0;
    // Touches wait while a tutorial dialog shows.
    virtual bool TutorialDialogShowing() const = 0;
    virtual bool fastForward() const = 0;
    virtual void BeginFastForward() = 0;
    virtual void EndFastForward() = 0;
    // Every miner plans its path again after sand was removed.
    virtual void MinersPlanPaths() = 0;
    virtual bool IsOverScreenControl(int fingerId) const = 0;
    // The level's last active moment, set when it is built and at touch ends.
    virtual double lastActiveTime() const = 0;
    virtual void SetLastActiveTime(double now) = 0;
    // Active play time of the level, kept and stored with the level.
    virtual void AddTimeSpent(float seconds) = 0;
    // The level plate and stage progress hide when a finger goes down.
    virtual void HideLevelPlate() = 0;
};
