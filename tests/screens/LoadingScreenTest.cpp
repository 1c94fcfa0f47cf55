#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "screens/LoadingScreen.h"

// The loading screen's ring turns clockwise about its own axis, a full turn
// a second, while its line of text says what is being prepared.
TEST(LoadingScreen, TheRingTurnsClockwiseOnceASecond) {
    engine::Engine engine;
    auto* screen = engine.scene().CreateObject("LoadingScreen")->AddComponent<LoadingScreen>();
    screen->Show();
    screen->SetInformation("Digging a shaft");
    ASSERT_NE(screen->progressRing, nullptr);
    engine.Frame(1.0f / 60.0f);
    const float before = screen->progressRing->transform().localEulerAngles().z;
    for (int i = 0; i < 15; ++i) engine.Frame(1.0f / 60.0f);
    const float turned = std::fmod(before - screen->progressRing->transform().localEulerAngles().z + 720.0f, 360.0f);
    EXPECT_NEAR(turned, 90.0f, 0.5f);
    EXPECT_EQ(screen->Information(), "Digging a shaft");
    EXPECT_EQ(LoadingScreen::Instance, screen);
}
