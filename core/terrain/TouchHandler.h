#pragma once
#include <glm/vec2.hpp>

#include "engine/Input.h"

class GridEditor;
class ISolutionTouch;
class ITouchRuntime;
class ScreenMapping;
class TerrainCutter;
class TutorialHand;

// Turns the player's fingers into cuts: a touch digs a capsule from where
// the finger was in the last frame to where it is; a finger held still for
// more than half a second fast-forwards until it is lifted.
class TouchHandler {
public:
    static constexpr float controlSlopPixels = 10.0f;
    static constexpr double holdForFastForward = 0.5;

    TouchHandler(ITouchRuntime& runtime, TerrainCutter& cutter, const ScreenMapping& mapping) :
        runtime_(runtime), cutter_(cutter), mapping_(mapping) {}

    glm::vec2 fromTouchPos{0.0f};
    double touchTime = 0.0;
    // The tutorial hand: pressed while a cut removes sand, hidden when the
    // finger lifts; none outside the level runtime.
    TutorialHand* tutHand = nullptr;
    // Grid edit mode sends touches to the grid editor instead.
    GridEditor* gridEditor = nullptr;
    // Recording and following solutions; none outside the level runtime.
    ISolutionTouch* solution = nullptr;

    void HandleTouch(const engine::Touch& touch, double now);
    // The screen point with its world point kept inside the diggable area.
    glm::vec2 LimitPosInsideDiggableArea(glm::vec2 screen) const;

private:
    void TouchEnded(double now);
    void Dig(glm::vec2 prevPos, glm::vec2 pos, double now);
    void HoldStill(glm::vec2 prevPos, glm::vec2 pos, double now);
    void SetHandPressed(bool pressed);

    ITouchRuntime& runtime_;
    TerrainCutter& cutter_;
    const ScreenMapping& mapping_;
};
