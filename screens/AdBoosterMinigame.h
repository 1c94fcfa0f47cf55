#pragma once
#include "engine/Component.h"

namespace engine::ui {
class RectTransform;
class Text;
} // namespace engine::ui

// The level-complete coin booster: a cursor swings over four bands and the
// band it stands on picks the coin multiplier a rewarded video then pays.
class AdBoosterMinigame : public engine::Component {
public:
    float cursor_speed = 160.0f; // degrees a second
    bool change_Rotation = true;
    float cursor_angle = 80.0f;
    bool stop = false;
    int multipler = 2;
    int coins = 0;
    bool startTimer = false;
    float elapsedTime = 0.0f;
    float minCursorRotation = 80.0f;
    float maxCursorRotation = 280.0f;
    engine::ui::Text* multiplerText = nullptr;
    // The cursor slides along the track as its angle goes from min to max.
    engine::ui::RectTransform* cursor = nullptr;
    engine::ui::RectTransform* track = nullptr;

    void StartBooster();
    // The player stops the swing; it goes on when no video is ready.
    void StopBooster();
    void SkippedGame();
    void GetCoins(int numberOfCoins) { coins = numberOfCoins; }
    void CheckAngle() { multipler = MultiplierAt(cursor_angle, multipler); }
    // The bands: below 120 degrees x5, below 180 x4, below 240 x3, above x2;
    // exactly 240 keeps the previous one.
    static int MultiplierAt(float angle, int previous);

protected:
    void Update() override;

private:
    void Place();
};
