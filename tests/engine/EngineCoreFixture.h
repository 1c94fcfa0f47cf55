#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace enginetest {

// A fresh engine per test, stepped with a fixed frame time.
class EngineTest : public ::testing::Test {
public:
    static constexpr float kFrame = 0.02f;
    // Before the engine: components still write to it while the engine ends.
    std::vector<std::string> log;
    engine::Engine engine;
    engine::Scene& scene = engine.scene();

    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
};

// Records its hooks into a shared log as "<id>:<hook>".
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& log, std::string id) : log_(log), id_(std::move(id)) {}
    std::function<void()> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { log_.push_back(id_ + ":" + hook); }
    std::vector<std::string>& log_;
    std::string id_;
};

// A component with no behaviour of its own, for hosting routines and calls.
class Host : public engine::Component {};

} // namespace enginetest
