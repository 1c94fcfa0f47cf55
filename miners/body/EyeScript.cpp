/*
 * Plays the eye pictures as scales of both eyes in an endless coroutine. Start and Bounce set
 * frame and time before calling Restart, since Blink first holds that picture for that time, then
 * runs through the remaining ones and returns to the open eye.
 */
#include "miners/body/EyeScript.h"

#include "core/theme/VisualRandom.h"
#include "engine/GameObject.h"

std::vector<glm::vec2> EyeScript::BlinkFrames() {
    return {{1.0f, 1.0f}, {1.1f, 0.15f}, {1.35f, 1.6f}, {1.1f, 1.2f}, {1.0f, 1.0f}};
}

float EyeScript::OpenTime() { return VisualRandom::Range(kMinOpen, kMaxOpen); }

void EyeScript::Start() {
    time = OpenTime();
    if (gameObject().activeInHierarchy()) Restart();
}

void EyeScript::Bounce() {
    // The running blink must end first, as both would share frame and time. Picture 2 then holds
    // for 0.4 s before pictures 2, 3 and 4 pass at 0.04 s each.
    StopCoroutine(kBlink);
    frame = kBounceFrame;
    time = kBounceHold;
    if (gameObject().activeInHierarchy()) Restart();
}

void EyeScript::Restart() { StartCoroutine(Blink(), kBlink); }

void EyeScript::Show(int index) {
    if (index < 0 || index >= static_cast<int>(frames.size())) return;
    shown_ = frames[static_cast<std::size_t>(index)];
    for (engine::GameObject* eye : {leftEye, rightEye})
        if (eye) eye->transform().setLocalScale({shown_.x, shown_.y, 1.0f});
}

// A look that holds, then the rest of the pictures in quick turns; then a
// new hold of the open eye, and again.
engine::Routine EyeScript::Blink() {
    Show(frame);
    co_await engine::WaitForSeconds{time};
    for (;;) {
        while (frame >= 0 && frame < static_cast<int>(frames.size())) {
            Show(frame);
            ++frame;
            co_await engine::WaitForSeconds{kBlinkFrame};
        }
        time = OpenTime();
        frame = 0;
        Show(0);
        co_await engine::WaitForSeconds{time};
    }
}
