/*
 * Runs a real engine with one canvas in its scene and plays touches into it through whole frames.
 * Tests lay out objects with Widget or Box, whose sizes are in canvas units, and then aim Finger,
 * Tap, Drag or Press in screen pixels. Tap and Drag empty the touch list once the finger has
 * lifted, so later frames start without a touch.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"

// A screen canvas with an event system, and touches one frame at a time.
class UITestScene : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60.0f;

    UITestScene() {
        // Half of 1080 by 1920, so a widget 400 units wide covers 200 pixels. Tests that want
        // units and pixels to be equal set the size again.
        engine.input().screenSize = {540.0f, 960.0f};
        root = engine.scene().CreateObject("Canvas");
        canvas = root->AddComponent<engine::ui::Canvas>();
        root->AddComponent<engine::ui::UIEventSystem>();
    }

    engine::ui::RectTransform& Widget(const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                      engine::GameObject* parent = nullptr) {
        // A null parent means the canvas itself.
        engine::GameObject* o = engine.scene().CreateObject(name, parent ? parent : root);
        auto* rect = o->AddComponent<engine::ui::RectTransform>();
        rect->Place(anchor, position, size);
        return *rect;
    }
    engine::ui::Image& Box(const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                           engine::GameObject* parent = nullptr) {
        return *Widget(name, anchor, position, size, parent).gameObject().AddComponent<engine::ui::Image>();
    }
    void Finger(int id, glm::vec2 at, engine::TouchPhase phase, glm::vec2 delta = {0.0f, 0.0f}) {
        // The list is replaced, so only one finger is down at a time.
        engine.input().SetTouches({{id, at, delta, phase}});
        engine.Frame(frame);
    }
    void Tap(glm::vec2 at) {
        Finger(1, at, engine::TouchPhase::Began);
        Finger(1, at, engine::TouchPhase::Ended);
        // A frame without touches lets the next Tap, which reuses id 1, begin as a new touch.
        engine.input().SetTouches({});
        engine.Frame(frame);
    }
    // A stroke from `from` to `to` in `steps` moves, lifted at the end.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        Press(from, to, steps);
        Finger(1, to, engine::TouchPhase::Ended);
        // No frame runs here; the next one sees the empty list.
        engine.input().SetTouches({});
    }
    // The same stroke, still down at its end.
    void Press(glm::vec2 from, glm::vec2 to, int steps) {
        Finger(1, from, engine::TouchPhase::Began);
        glm::vec2 last = from;
        for (int i = 1; i <= steps; ++i) {
            // Points are measured from the start, so rounding does not add up. From 0 to 300 in 4
            // steps they are 75, 150, 225 and 300, each with a delta of 75.
            const glm::vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            Finger(1, at, engine::TouchPhase::Moved, at - last);
            last = at;
        }
    }

    engine::Engine engine;
    // Both pointers refer to objects in the engine's scene, so they are usable only while the
    // engine lives.
    engine::GameObject* root = nullptr;
    engine::ui::Canvas* canvas = nullptr;
};
