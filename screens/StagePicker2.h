#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/theme/ThemeCatalogue.h"
#include "core/theme/ThemePack.h"
#include "engine/Routine.h"
#include "engine/ui/PointerHandler.h"
#include "screens/LevelCoinCounts.h"

namespace engine::ui {
class Button;
class RectTransform;
} // namespace engine::ui
class LevelCellScript;
class LocalDB;
class PlayerData;
class StageScript;
struct Stage;

// The carousel of stage pages: dragged sideways, it snaps to the nearest
// page when let go (thrown by the drag's speed), pages with arrow buttons,
// and plays the slide from the previous stage to a newly unlocked one. One
// carousel shows the main map (picker 1), another the very hard stages (picker 2).
class StagePicker2 : public engine::ui::PointerHandler {
public:
    static constexpr float pageWidth = 900.0f;

    engine::ui::RectTransform* rTRN = nullptr;
    std::vector<StageScript*> stageSections;
    float speedX = 0.0f;
    float speedFactor = 13.0f;
    float margin = 0.0f;
    int index_ = 0;
    int lastIndex = 0;
    bool free_ = false;
    bool unlocking = false;
    engine::ui::Button* leftButton = nullptr;
    engine::ui::Button* rightButton = nullptr;
    engine::ui::Button* closeButton = nullptr;
    bool insane = false;
    float scale = 1.0f;
    float aimPosX = 0.0f;
    float fromPosX = 0.0f;
    double fromTime = 0.0;
    float scrollDuration = 0.0f;
    float pos_x = 0.0f;
    float pos_y = 0.0f;

    LocalDB* localDB = nullptr;
    PlayerData* playerData = nullptr;
    ThemePack themePack = ThemeCatalogue::Shipped();
    LevelCoinCounts coinCounts;
    // Seconds until a stage's release; the store's clock unless a test sets it.
    std::function<int(const Stage&)> secondsTilRelease;
    // Whether the staff's progress cycling (left Alt on a cell) is allowed.
    std::function<bool()> cheatsEnabled;
    std::function<bool()> leftAltHeld;

    // Builds a carousel filling `parent`: its viewport, content, paging
    // arrows and close button (which calls `onClose`).
    static StagePicker2& Build(engine::GameObject& parent, bool insane, std::function<void()> onClose);

    // Takes the store, the player and the staff switch from the screens.
    void UseScreenServices();
    void Init();
    void Setup(int stage_id);
    void ShowCurrent();
    void Hide();
    void Unlock(int stageID);
    void ScrollToIndex(int toIndex);
    bool IsStageUnlocked(int stageIndex);
    void LeftButtonTapped();
    void RightButtonTapped();
    // The page at `index_`.
    StageScript* CurrentPage() const;

    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const engine::ui::PointerEvent& e) override;
    void OnDrag(const engine::ui::PointerEvent& e) override;
    void OnEndDrag(const engine::ui::PointerEvent& e) override;
    // The page a release at the current position and speed snaps to.
    int SnapTarget() const;
    static float ScrollDurationFor(float distance);

protected:
    void Update() override;

private:
    int PickerId() const { return insane ? 2 : 1; }
    float PageX(int k) const;
    void ApplyPosition();
    void UpdateScroll();
    void UpdateButtons();
    void ApplyFlags(StageScript& page);
    void CellTapped(LevelCellScript& cell);
    void CycleProgress(LevelCellScript& cell);
    int StageIndexOf(int stage_id);
    engine::Routine UnlockRoutine(int index);
};
