#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/theme/Theme.h"
#include "engine/Component.h"
#include "store/records/Stage.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
} // namespace engine::ui
class LevelCellScript;
class LevelCoinCounts;
class LocalDB;
class PlayerData;

// One stage's page of the carousel: its number and title, art, a lock while
// the player has not reached it, a countdown while it is not released, and
// the grid of its level cells (built when the page is shown, destroyed when
// the picker is left).
class StageScript : public engine::Component {
public:
    static constexpr int columns = 5;
    // Shown at most this many rows of cells fit in the grid's height.
    static constexpr float gridHeight = 520.0f;
    static constexpr float cellGap = 22.0f;
    static constexpr float maxCellSize = 150.0f;

    int stage_id = 0;
    engine::GameObject* levelGrid = nullptr;
    engine::GameObject* nextLevelButton = nullptr;
    engine::GameObject* notifyButton = nullptr;
    engine::GameObject* comingSoon = nullptr;
    engine::GameObject* updateButton = nullptr;
    engine::ui::Text* stageTitle = nullptr;
    engine::ui::Text* stageBody = nullptr;
    engine::ui::Text* ComingSoonLabel = nullptr;
    engine::ui::Image* illustration = nullptr;
    engine::ui::Image* sandImage = nullptr;
    engine::ui::Image* mineartImage = nullptr;
    engine::GameObject* lockImage = nullptr;

    Stage stage;
    int stageIndex = -1;
    Theme theme;
    int counter = 0;
    int stageNumber = 0;
    bool locked = false;
    std::string title;
    int timeLeft = 0;
    bool requireUpdate = false;
    std::vector<LevelCellScript*> cells;

    // Set by the carousel.
    LocalDB* localDB = nullptr;
    PlayerData* playerData = nullptr;
    LevelCoinCounts* coinCounts = nullptr;
    std::function<int(const Stage&)> secondsTilRelease;
    // Works out the page's locked, update and countdown flags again (the
    // carousel's rule), and what a tap on one of its cells does.
    std::function<void(StageScript&)> refreshFlags;
    std::function<void(LevelCellScript&)> cellTapped;

    // Builds a page of `width` units under `parent` (stretched to its height).
    static StageScript& Build(engine::GameObject& parent, float width);

    void Setup(int id, int number, const std::string& stageTitleKey, const Theme& stageTheme, const Stage& record,
               int index);
    void Init(bool isLocked, bool needsUpdate, int secondsLeft, bool showUnlock);
    void SetupCellsForStage(int id);
    void UpdateThisStage();
    void Show();
    void ShowNow();
    void HideNow();
    void HideWhenLeaving();
    void Unlock();
    void NotifyButtonTapped();
    void UpdateButtonTapped();

protected:
    void Update() override;

private:
    void ShowAllCellsLocked();
    void PlaceCell(LevelCellScript& cell, int index, int count) const;
};
