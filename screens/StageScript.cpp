/*
 * Builds one page of the stage carousel and keeps its art, messages and level cells in step with
 * the stage's state. Setup stores the stage's record and repaints; Init sets the update and
 * countdown flags and reads the stored state, so it needs the record first. Show and ShowNow build
 * the cells if there are none, opening them by those flags and the store's level records. While
 * timeLeft is above zero, Update polls the release clock, and at zero it asks for fresh flags and
 * rebuilds the cells. HideWhenLeaving destroys them, so the next showing reads the store again.
 */
#include "screens/StageScript.h"

#include <algorithm>
#include <cmath>

#include "core/IntExtensions.h"
#include "core/LocalizationManager.h"
#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/LevelCellScript.h"
#include "screens/LevelCoinCounts.h"
#include "screens/widgets/MenuIcons.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"

using namespace engine::ui;

namespace {

// The Stage state for which the page shows the "Test Stage" text and the "Beta version" card.
constexpr int kInReview = 1;
constexpr float kTitleHeight = 110.0f;
constexpr float kBodyHeight = 100.0f;
constexpr glm::vec4 kLockedTint{0.0f, 0.0f, 0.0f, 0.5f};
constexpr glm::vec4 kOpenTint{1.0f, 1.0f, 1.0f, 1.0f};

// Scales the colour but leaves alpha alone, so the darkened wall stays as opaque as the theme's
// rock colour.
glm::vec4 Darker(glm::vec4 c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

} // namespace

// The page is fixed in width and anchored to its parent's full height. The grid, body text and
// buttons are placed from the bottom edge and the title from the top, so the art between them
// takes up any change in height.
StageScript& StageScript::Build(engine::GameObject& parent, float width) {
    Image& card = UIFactory::Panel(parent, "Stage", {0.22f, 0.17f, 0.13f, 1.0f});
    RectTransform& rect = card.rectTransform();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {0.0f, 1.0f};
    rect.pivot = {0.0f, 0.5f};
    rect.sizeDelta = {width, 0.0f};
    engine::GameObject& root = card.gameObject();

    Text& title = UIFactory::Label(root, "Title", "", 68.0f, UIPalette::gold, true);
    title.rectTransform().Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -16.0f}, {width - 60.0f, kTitleHeight - 20.0f});

    // The art: the stage's cave wall and sand, dimmed while locked.
    Image& art = UIFactory::Panel(root, "Illustration", kOpenTint);
    // The lower margin is 520 + 100 + 50 = 670. The body text starts at 560 and is 100 high, so
    // the art begins 10 units above it; the upper margin leaves room for the title.
    art.rectTransform().Stretch(30.0f, gridHeight + kBodyHeight + 50.0f, 30.0f, kTitleHeight);
    art.gameObject().AddComponent<Mask>();
    Image& wall = UIFactory::Panel(art.gameObject(), "MineArt", UIPalette::buttonDark, false);
    wall.rectTransform().Stretch(12.0f, 12.0f, 12.0f, 12.0f);
    Image& sand = UIFactory::Panel(wall.gameObject(), "Sand", UIPalette::gold, false);
    sand.rectTransform().anchorMin = {0.0f, 0.0f};
    sand.rectTransform().anchorMax = {1.0f, 0.42f};
    sand.rectTransform().sizeDelta = {0.0f, 0.0f};
    // The lock and the coming-soon card are children of the art, so switching the art off hides
    // them too. Init depends on this when it turns the art back on for the card.
    engine::GameObject& lock = MenuIcons::Lock(art.gameObject(), "StageLock", 150.0f);
    lock.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 150.0f});
    Image& soon = UIFactory::Panel(art.gameObject(), "ComingSoon", UIPalette::red);
    soon.rectTransform().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 120.0f});
    Text& soonLabel = UIFactory::Label(soon.gameObject(), "Label", "Coming Soon", 60.0f, UIPalette::text, true);
    soonLabel.rectTransform().Stretch(20.0f, 0.0f, 20.0f, 0.0f);

    Text& body = UIFactory::Label(root, "Body", "", 40.0f, UIPalette::text);
    body.wrap = true;
    body.rectTransform().Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, gridHeight + 40.0f}, {width - 80.0f, kBodyHeight});

    RectTransform& grid = UIFactory::Node(root, "LevelGrid");
    grid.Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 30.0f},
               {columns * maxCellSize + (columns - 1) * cellGap, gridHeight});

    // The component is added before the buttons because their callbacks capture its pointer.
    auto* page = root.AddComponent<StageScript>();
    Button& next = UIFactory::TextButton(root, "NextLevelButton", "Play", {420.0f, 130.0f}, UIPalette::green, [page] {
        // Play acts as a tap on the page's first cell, and does nothing while there are no cells
        // or that cell is closed.
        if (!page->cells.empty() && page->cells.front()->unlocked) page->cells.front()->LevelCellButtonTapped();
    });
    // Shares its spot above the grid with the body text and the notify button, so showing it
    // together with either makes them overlap.
    next.rectTransform().Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, gridHeight + 40.0f}, {420.0f, 130.0f});
    Button& notify = UIFactory::TextButton(root, "NotifyButton", "Notify me", {420.0f, 110.0f}, UIPalette::button,
                                           [page] { page->NotifyButtonTapped(); });
    notify.rectTransform().Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, gridHeight + 40.0f}, {420.0f, 110.0f});
    Button& update = UIFactory::TextButton(root, "UpdateButton", "Update", {420.0f, 110.0f}, UIPalette::button,
                                           [page] { page->UpdateButtonTapped(); });
    update.rectTransform().Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, gridHeight - 120.0f}, {420.0f, 110.0f});

    page->levelGrid = &grid.gameObject();
    page->nextLevelButton = &next.gameObject();
    page->notifyButton = &notify.gameObject();
    page->updateButton = &update.gameObject();
    page->comingSoon = &soon.gameObject();
    page->ComingSoonLabel = &soonLabel;
    page->stageTitle = &title;
    page->stageBody = &body;
    page->illustration = &art;
    page->mineartImage = &wall;
    page->sandImage = &sand;
    page->lockImage = &lock;
    return *page;
}

void StageScript::Setup(int id, int number, const std::string& stageTitleKey, const Theme& stageTheme,
                        const Stage& record, int index) {
    stage_id = id;
    stageNumber = number;
    title = stageTitleKey;
    theme = stageTheme;
    stage = record;
    stageIndex = index;
    if (sandImage) sandImage->color = theme.sandColor;
    if (mineartImage) mineartImage->color = Darker(theme.rockColor, 0.8f);
    if (stageTitle)
        stageTitle->text = std::to_string(stageNumber) + ". " + LocalizationManager::GetLocalizedValue(title, title);
    if (stage.state == kInReview) {
        if (stageBody)
            stageBody->text = LocalizationManager::GetLocalizedValue(
                "Test Stage",
                "Here are some new levels we want you to test, please let us know what you think about them");
        if (illustration) illustration->gameObject().SetActive(false);
    } else if (stageBody && timeLeft <= 0 && !requireUpdate) {
        // Setup runs again on each showing, so the text is cleared only when no countdown or
        // update message from Init is standing there.
        stageBody->text.clear();
    }
    if (nextLevelButton) nextLevelButton->SetActive(false);
}

void StageScript::Init(bool isLocked, bool needsUpdate, int secondsLeft, bool /*showUnlock*/) {
    requireUpdate = needsUpdate;
    locked = isLocked;
    // Only a positive secondsLeft is kept, so zero or a negative value counts as released.
    timeLeft = 0;
    if (lockImage) lockImage->SetActive(isLocked);
    if (illustration) {
        illustration->gameObject().SetActive(stage.state != kInReview);
        illustration->color = isLocked ? kLockedTint : kOpenTint;
    }
    for (engine::GameObject* o : {comingSoon, notifyButton, updateButton})
        if (o) o->SetActive(false);
    // The countdown takes precedence over a needed update. If both apply, the page shows the
    // release text, while requireUpdate stays set and goes on holding the cells closed after the
    // release unless the flags are worked out again.
    if (secondsLeft > 0) {
        timeLeft = secondsLeft;
        if (stageBody)
            stageBody->text =
                LocalizationManager::GetLocalizedValue("SoonReleased", "This stage will be released soon.\n") + "\n" +
                IntExtensions::ToTimeLeft(timeLeft);
        if (illustration) illustration->gameObject().SetActive(false);
        if (comingSoon) comingSoon->SetActive(true);
        if (ComingSoonLabel)
            ComingSoonLabel->text = LocalizationManager::GetLocalizedValue("Coming Soon", "Coming Soon");
        if (lockImage) lockImage->SetActive(false);
        ShowAllCellsLocked();
    } else if (requireUpdate) {
        if (updateButton) updateButton->SetActive(true);
        if (stageBody)
            stageBody->text = LocalizationManager::GetLocalizedValue(
                "NeedUpdate", "You need a newer version to play these levels. Please update the app in App Store.");
        if (illustration) illustration->gameObject().SetActive(false);
        if (lockImage) lockImage->SetActive(false);
        ShowAllCellsLocked();
    } else if (stageBody && stage.state != kInReview) {
        stageBody->text.clear();
    }
    // Comes after the branches above so that a stage in review gets the card in any case, with
    // "Beta version" replacing a "Coming Soon" label set there.
    if (stage.state == kInReview && comingSoon) {
        comingSoon->SetActive(true);
        if (ComingSoonLabel) ComingSoonLabel->text = "Beta version";
    }
    // The coming-soon card sits on the art: while the art hides it is shown on the page.
    if (comingSoon && illustration && comingSoon->activeSelf() && !illustration->gameObject().activeSelf()) {
        illustration->gameObject().SetActive(true);
        illustration->color = kLockedTint;
    }
    if (notifyButton) notifyButton->SetActive(false);
}

// Reaches only cells that already exist; cells built later are closed by the held test in
// SetupCellsForStage.
void StageScript::ShowAllCellsLocked() {
    for (LevelCellScript* cell : cells) cell->UpdateCell(false, false, false);
}

void StageScript::PlaceCell(LevelCellScript& cell, int index, int count) const {
    // Rounds up to whole rows, at least one: 11 to 15 cells give 3 rows, 16 give 4. The largest
    // size that fits the grid's height is then used, up to maxCellSize. Three rows could be (520 -
    // 44) / 3 = 158.7 and are capped at 150; four rows get (520 - 66) / 4 = 113.5.
    const int rows = std::max(1, (count + columns - 1) / columns);
    const float size =
        std::min(maxCellSize, (gridHeight - static_cast<float>(rows - 1) * cellGap) / static_cast<float>(rows));
    const int row = index / columns;
    const int column = index % columns;
    const float gridWidth = columns * maxCellSize + (columns - 1) * cellGap;
    const float rowWidth = columns * size + (columns - 1) * cellGap;
    // Smaller cells leave the row narrower than the grid, so it is centred by half the difference.
    // At size 113.5 the row is 655.5 wide in a grid of 838, so the first column starts at 91.25.
    const float x = (gridWidth - rowWidth) / 2.0f + static_cast<float>(column) * (size + cellGap);
    // Cells hang from the grid's top left corner, so lower rows have a negative y.
    const float y = -static_cast<float>(row) * (size + cellGap);
    auto* rect = cell.gameObject().GetComponent<RectTransform>();
    rect->Place({0.0f, 1.0f}, {0.0f, 1.0f}, {x, y}, {size, size});
}

// Rebuilds all cells from the store. Old cells are destroyed first, so calling it twice leaves no
// duplicates. It reads timeLeft and requireUpdate, which have to be current by then.
void StageScript::SetupCellsForStage(int id) {
    HideWhenLeaving();
    // The page counts as locked until the loop opens a cell, so a stage with no levels, or one
    // that is held, stays locked.
    locked = true;
    if (!localDB || !levelGrid) return;
    const std::vector<Level> levels = localDB->GetStageLevels(id);
    // No cell opens while the stage waits for its release or an update.
    const bool held = timeLeft > 0 || requireUpdate;
    bool previousSolved = false;
    const int count = static_cast<int>(levels.size());
    for (int i = 0; i < count; ++i) {
        const Level& level = levels[static_cast<std::size_t>(i)];
        LevelCellScript& cell = LevelCellScript::Build(*levelGrid, maxCellSize);
        cell.gameObject().name = "level " + std::to_string(level.id);
        PlaceCell(cell, i, count);
        PlayerData* player = playerData;
        // The player's level is read when the cell asks, not copied now, so the answer follows
        // later changes. The lambda keeps the raw pointer, so the player data has to outlive the
        // cells.
        cell.currentLevel = [player] { return player ? player->level_id : 0; };
        cell.onTapped = [this](LevelCellScript& tapped) {
            if (cellTapped) cellTapped(tapped);
        };
        const LevelStats stats = localDB->GetOrCreateLevelStats(level.id);
        const bool solved = stats.solved > 0;
        bool unlocked = stats.unlocked > 0;
        // A solved level opens the one after it even if the store has not recorded that yet, and
        // the record is then written so both agree. While the stage is held nothing is written,
        // and the level is unlocked on a later build.
        if (previousSolved) {
            unlocked = true;
            if (stats.unlocked == 0 && !held) localDB->UnlockLevel(level.id, true);
        }
        const int coins = coinCounts ? coinCounts->Get(level) : 0;
        // A count of 0, or a page without coinCounts, leaves this false; otherwise any level with
        // no coins would pass the comparison.
        const bool allCoins = coins > 0 && stats.p2 >= coins;
        cell.Setup(level.id, std::to_string(i + 1) + ".", unlocked && !held, solved && !held, allCoins && !held);
        if (unlocked && !held) locked = false;
        previousSolved = stats.solved == 1;
        cells.push_back(&cell);
    }
    // During a countdown or a needed update the page has its own message, so the lock stays hidden
    // although locked is still true.
    if (lockImage) lockImage->SetActive(locked && timeLeft <= 0 && !requireUpdate);
}

void StageScript::UpdateThisStage() {
    // Existing cells are kept as they are, so changes in the store do not show until the cells
    // have been destroyed or rebuilt.
    if (cells.empty()) SetupCellsForStage(stage_id);
    Setup(stage_id, stageNumber, title, theme, stage, stageIndex);
}

void StageScript::ShowNow() {
    UpdateThisStage();
    for (LevelCellScript* cell : cells) cell->ShowNow();
    if (nextLevelButton) nextLevelButton->SetActive(false);
}

void StageScript::Show() {
    UpdateThisStage();
    // Each cell is given its place in the grid, counted from 0, unlike ShowNow, which passes none.
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->Show(static_cast<int>(i));
    if (nextLevelButton) nextLevelButton->SetActive(false);
}

void StageScript::HideNow() {
    for (LevelCellScript* cell : cells) cell->HideNow();
    if (nextLevelButton) nextLevelButton->SetActive(false);
}

// Clearing the list matters as much as destroying the cells: it drops pointers to dead objects,
// and UpdateThisStage builds new cells only when the list is empty.
void StageScript::HideWhenLeaving() {
    for (LevelCellScript* cell : cells) {
        cell->gameObject().SetActive(false);
        scene().Destroy(&cell->gameObject());
    }
    cells.clear();
}

// Changes only the picture and the Play button. The locked flag, the cells and the store are left
// alone, and the next Show or ShowNow hides the button again.
void StageScript::Unlock() {
    if (lockImage) lockImage->SetActive(false);
    if (illustration) illustration->color = kOpenTint;
    if (nextLevelButton) nextLevelButton->SetActive(true);
}

void StageScript::NotifyButtonTapped() {
    Logger::Log("Register for notifications");
    if (notifyButton) notifyButton->SetActive(false);
}

void StageScript::UpdateButtonTapped() { Logger::Log("Open the app's store page"); }

void StageScript::Update() {
    ++counter;
    // While a countdown runs, the clock is asked on every tenth frame only; otherwise the page
    // does no work here.
    if (timeLeft <= 0 || counter % 10 != 0) return;
    // Without a clock function the stage counts as released at the next check.
    timeLeft = secondsTilRelease ? secondsTilRelease(stage) : 0;
    if (timeLeft > 0) {
        if (stageBody)
            stageBody->text =
                LocalizationManager::GetLocalizedValue("SoonReleased", "This stage will be released soon.\n") + "\n" +
                IntExtensions::ToTimeLeft(timeLeft);
        return;
    }
    // Released: the page shows what the player has earned of it, no more.
    timeLeft = 0;
    if (illustration) {
        illustration->gameObject().SetActive(true);
        illustration->color = kOpenTint;
    }
    if (comingSoon) comingSoon->SetActive(false);
    if (notifyButton) notifyButton->SetActive(false);
    if (stageBody) stageBody->text.clear();
    // The flags have to be refreshed before the cells are rebuilt, because SetupCellsForStage
    // holds every cell closed if an update is still required.
    if (refreshFlags) refreshFlags(*this);
    SetupCellsForStage(stage_id);
    // The rebuilt cells are shown directly, since this page may already be on screen and no call
    // to Show follows.
    for (LevelCellScript* cell : cells) cell->ShowNow();
}
