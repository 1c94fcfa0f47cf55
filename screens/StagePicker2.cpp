/*
 * Runs a sideways carousel of stage pages, where a drag, an arrow or an unlock ends in a glide to
 * a page. Build makes the widgets, UseScreenServices fetches the data, Init creates the pages from
 * it and Setup picks the page to open on. index_ is the page aimed for and lastIndex the one last
 * handled, so UpdateScroll can tell when the page changes. While free_ is true, Update moves the
 * content; a drag clears it and takes over.
 */
#include "screens/StagePicker2.h"

#include <cmath>

#include "core/GameGlobals.h"
#include "core/Logger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "monetisation/CloudService.h"
#include "monetisation/GJAnalyticsManager.h"
#include "screens/CheatsManager.h"
#include "screens/LevelCellScript.h"
#include "screens/StageScript.h"
#include "screens/UIManager.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"

using namespace engine::ui;

namespace {

constexpr float kArrowSize = 120.0f;
constexpr float kTopBar = 170.0f;

} // namespace

StagePicker2& StagePicker2::Build(engine::GameObject& parent, bool insane, std::function<void()> onClose) {
    // The viewport takes the drags; it lies below the close button's bar.
    Image& viewport =
        UIFactory::Panel(parent, insane ? "InsaneCarousel" : "StageCarousel", {0.0f, 0.0f, 0.0f, 0.0f}, false);
    viewport.rectTransform().Stretch(0.0f, 40.0f, 0.0f, kTopBar);
    RectTransform& content = UIFactory::Node(viewport.gameObject(), "Content");
    // The content hangs on the viewport's left edge by its own left side, so its x is 0 at the
    // first page and goes negative as later pages come in.
    content.anchorMin = {0.0f, 0.0f};
    content.anchorMax = {0.0f, 1.0f};
    content.pivot = {0.0f, 0.5f};
    content.sizeDelta = {pageWidth, 0.0f};
    auto* picker = viewport.gameObject().AddComponent<StagePicker2>();
    picker->rTRN = &content;
    picker->insane = insane;

    Button& close =
        UIFactory::IconButton(parent, "CloseButton", "\u25C0", kArrowSize, UIPalette::button, std::move(onClose));
    close.rectTransform().Place({0.0f, 1.0f}, {0.0f, 1.0f}, {30.0f, -30.0f}, {kArrowSize, kArrowSize});
    Text& heading = UIFactory::Label(parent, "Heading", insane ? "Very Hard" : "Mines", 76.0f, UIPalette::text, true);
    heading.rectTransform().Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {600.0f, 100.0f});
    // The arrows sit beside the viewport, not in the content, so they do not scroll. They hold a
    // plain pointer to the picker and must not be tapped after it is gone.
    Button& left = UIFactory::IconButton(parent, "LeftButton", "\u25C0", kArrowSize * 0.8f, UIPalette::buttonDark,
                                         [picker] { picker->LeftButtonTapped(); });
    left.rectTransform().Place({0.0f, 0.5f}, {0.0f, 0.5f}, {4.0f, 180.0f}, {kArrowSize * 0.8f, kArrowSize * 1.2f});
    Button& right = UIFactory::IconButton(parent, "RightButton", "\u25B6", kArrowSize * 0.8f, UIPalette::buttonDark,
                                          [picker] { picker->RightButtonTapped(); });
    right.rectTransform().Place({1.0f, 0.5f}, {1.0f, 0.5f}, {-4.0f, 180.0f}, {kArrowSize * 0.8f, kArrowSize * 1.2f});
    for (Button* arrow : {&left, &right})
        if (Text* glyph = UIFactory::LabelOf(*arrow)) glyph->color = UIPalette::text;
    picker->leftButton = &left;
    picker->rightButton = &right;
    picker->closeButton = &close;
    return *picker;
}

// Call it before Init, which hands localDB and playerData to the pages. Hooks that are already set
// are kept.
void StagePicker2::UseScreenServices() {
    if (UIManager* ui = UIManager::instance) {
        localDB = ui->localDB;
        playerData = ui->playerData;
    }
    if (!cheatsEnabled)
        cheatsEnabled = [] { return CheatsManager::instance && CheatsManager::instance->AreCheatsEnabled(); };
    if (!leftAltHeld) leftAltHeld = [this] { return scene().engine().input().leftAltHeld; };
}

// Left edge of page k within the content. Pages are half a margin apart: if pageWidth were 900 and
// margin 90, they would start at 90, 1035 and 1980.
float StagePicker2::PageX(int k) const { return margin + (pageWidth + margin / 2.0f) * static_cast<float>(k); }

StageScript* StagePicker2::CurrentPage() const {
    if (index_ < 0 || index_ >= static_cast<int>(stageSections.size())) return nullptr;
    return stageSections[static_cast<std::size_t>(index_)];
}

// Drops the old pages and builds new ones, so a StageScript pointer kept from before must not be
// used again. It leaves index_ and the scroll position alone; Setup has to follow to set them.
void StagePicker2::Init() {
    std::vector<Stage> stages = localDB ? localDB->GetStages(PickerId()) : std::vector<Stage>{};
    for (StageScript* page : stageSections) {
        page->HideWhenLeaving();
        page->gameObject().SetActive(false);
        scene().Destroy(&page->gameObject());
    }
    stageSections.clear();
    const int n = static_cast<int>(stages.size());
    auto* viewport = gameObject().GetComponent<RectTransform>();
    const float W = viewport->size().x;
    // The margin centres a page: a 1080-unit viewport and a 900-unit page would leave 90 on each
    // side.
    margin = (W - pageWidth) / 2.0f;
    if (rTRN)
        rTRN->sizeDelta.x =
            2.0f * margin + static_cast<float>(n) * pageWidth + static_cast<float>(std::max(0, n - 1)) * margin / 2.0f;
    const Canvas* canvas = viewport->canvas();
    const float screenWidth = canvas ? canvas->screenSize().x : 0.0f;
    // Turns pointer pixels into canvas units for dragging: 1080 units on a 540-pixel screen give
    // 2. With no canvas it is 1.
    scale = screenWidth > 0.0f ? W / screenWidth : 1.0f;
    if (!secondsTilRelease)
        secondsTilRelease = [db = localDB](const Stage& s) { return db ? db->SecondsTilRelease(s) : 0; };
    for (int k = 0; k < n; ++k) {
        const Stage& stage = stages[static_cast<std::size_t>(k)];
        StageScript& page = StageScript::Build(rTRN ? rTRN->gameObject() : gameObject(), pageWidth);
        page.gameObject().name = "stage" + std::to_string(k);
        if (stage.theme_index >= static_cast<int>(themePack.themeList.size()))
            Logger::Log("theme index was out of range");
        page.localDB = localDB;
        page.playerData = playerData;
        page.coinCounts = &coinCounts;
        page.secondsTilRelease = secondsTilRelease;
        page.refreshFlags = [this](StageScript& p) { ApplyFlags(p); };
        page.cellTapped = [this](LevelCellScript& cell) { CellTapped(cell); };
        page.Setup(stage.id, k + 1, stage.title, themePack.GetTheme(stage.theme_index), stage, k);
        stageSections.push_back(&page);
        page.gameObject().GetComponent<RectTransform>()->anchoredPosition = {PageX(k), 0.0f};
        ApplyFlags(page);
        if (page.timeLeft > 0) {
            Logger::Log("secondsTilRelease:" + std::to_string(page.timeLeft));
            const bool bypass = localDB && (localDB->isBetaTester || localDB->allLevelsUnlocked);
            // A stage still waiting for its release gets the last page and later stages get none:
            // if the third of five waits, there are three pages. So a stage's index in the
            // database can lie past the end of stageSections.
            if (!bypass) break;
        }
    }
}

// Works out a page's state anew. The release and version checks can add the lock but not lift it,
// and without a database the page is locked. Stage data with a size of two or less skips both
// checks.
void StagePicker2::ApplyFlags(StageScript& page) {
    bool locked = localDB ? localDB->IsStageLocked(page.stage.id) : true;
    int seconds = 0;
    bool requireUpdate = false;
    if (page.stage.stagedata.size() > 2) {
        if (localDB && !localDB->IsReleased(page.stage)) {
            seconds = secondsTilRelease ? secondsTilRelease(page.stage) : 0;
            locked = true;
        }
        requireUpdate = localDB && localDB->NeedToUpdateAppVersion(page.stage);
        if (requireUpdate) locked = true;
    } else {
        Logger::Log("stage data was null");
    }
    page.Init(locked, requireUpdate, seconds, false);
}

// The database is asked first, and its answer may lie past the last page, so callers must check
// it. The pages are searched only if it gives none; -1 means the stage was not found.
int StagePicker2::StageIndexOf(int stage_id) {
    if (localDB) {
        const int index = localDB->GetStageIndex(stage_id);
        if (index >= 0) return index;
    }
    for (std::size_t k = 0; k < stageSections.size(); ++k)
        if (stageSections[k]->stage_id == stage_id) return static_cast<int>(k);
    return -1;
}

// Jumps to a stage's page without a glide. Given a database and player data, a stage_id of 0 means
// the stage of the player's current level, or of the recent insane level in the insane picker. An
// unknown stage falls back to the first page, and an index past the end to the last.
void StagePicker2::Setup(int stage_id) {
    if (stage_id == 0 && localDB && playerData) {
        int level = playerData->level_id;
        if (insane)
            level = playerData->recent_insane_level_id != 0 ? playerData->recent_insane_level_id
                                                            : GameGlobals::first_insane_level_id;
        stage_id = localDB->GetStageIDforLevel(level);
    }
    Logger::Log("stage id:" + std::to_string(stage_id));
    int index = std::max(0, StageIndexOf(stage_id));
    Logger::Log("index:" + std::to_string(index));
    if (stageSections.empty()) return;
    if (rTRN) {
        pos_x = rTRN->anchoredPosition.x;
        pos_y = rTRN->anchoredPosition.y;
    }
    const int pages = static_cast<int>(stageSections.size());
    if (index >= pages) {
        Logger::Log("Stage index " + std::to_string(index) +
                    " does not exist, for level id: " + std::to_string(playerData ? playerData->level_id : 0));
        index = pages - 1;
    }
    StageScript& page = *stageSections[static_cast<std::size_t>(index)];
    pos_x = margin - PageX(index);
    ApplyPosition();
    index_ = index;
    lastIndex = index;
    aimPosX = pos_x;
    free_ = false;
    UpdateButtons();
    for (StageScript* other : stageSections)
        if (other != &page) other->HideNow();
    page.SetupCellsForStage(page.stage_id);
    if (IsStageUnlocked(index)) page.ShowNow();
}

void StagePicker2::ShowCurrent() {
    if (stageSections.empty()) return;
    if (index_ < 0) index_ = 0;
    index_ = std::min(index_, static_cast<int>(stageSections.size()) - 1);
    StageScript& page = *stageSections[static_cast<std::size_t>(index_)];
    if (IsStageUnlocked(index_))
        page.ShowNow();
    else
        page.UpdateThisStage();
}

void StagePicker2::Hide() {
    for (StageScript* page : stageSections) page->HideWhenLeaving();
}

bool StagePicker2::IsStageUnlocked(int stageIndex) {
    if (stageIndex < 0 || stageIndex >= static_cast<int>(stageSections.size())) {
        const std::string message = "Stage Unlock Exception Occured!\nStage Index : " + std::to_string(stageIndex) +
                                    "\nStages Count : " + std::to_string(stageSections.size());
        Logger::Warning(message);
        if (GJAnalyticsManager* hub = GJAnalyticsManager::instance; hub && CloudService::IsServiceActivated())
            hub->CrashException(message);
        return false;
    }
    if (!localDB) return false;
    const Stage& stage = stageSections[static_cast<std::size_t>(stageIndex)]->stage;
    return !localDB->IsStageLocked(stage.id) && localDB->IsReleased(stage) && !localDB->NeedToUpdateAppVersion(stage);
}

void StagePicker2::ApplyPosition() {
    if (rTRN) rTRN->anchoredPosition = {pos_x, pos_y};
}

void StagePicker2::UpdateButtons() {
    const int pages = static_cast<int>(stageSections.size());
    if (rightButton) rightButton->gameObject().SetActive(index_ < pages - 1);
    if (leftButton) leftButton->gameObject().SetActive(index_ > 0);
    if (closeButton) closeButton->gameObject().SetActive(true);
}

// Moves the content on each call but handles pages only when index_ has changed. ScrollToIndex
// sets index_ at once, so this happens as a glide starts, not when it ends.
void StagePicker2::UpdateScroll() {
    ApplyPosition();
    if (index_ == lastIndex || stageSections.empty()) return;
    const int last = static_cast<int>(stageSections.size()) - 1;
    if (index_ > last) {
        Logger::Log("index too high:" + std::to_string(index_));
        index_ = last;
    }
    if (lastIndex > last) {
        Logger::Log("lastIndex too high:" + std::to_string(lastIndex));
        lastIndex = last;
    }
    if (lastIndex >= 0) stageSections[static_cast<std::size_t>(lastIndex)]->Show();
    // During an unlock the new page is left to UnlockRoutine, which calls its Unlock.
    if (!unlocking) {
        StageScript& page = *stageSections[static_cast<std::size_t>(index_)];
        if (IsStageUnlocked(index_))
            page.Show();
        else
            page.UpdateThisStage();
    }
    lastIndex = index_;
}

void StagePicker2::ScrollToIndex(int toIndex) {
    // With no pages std::clamp would get an upper bound of -1, below its lower bound, which is
    // undefined.
    if (stageSections.empty()) return;
    index_ = std::clamp(toIndex, 0, static_cast<int>(stageSections.size()) - 1);
    fromPosX = pos_x;
    fromTime = engine::Time::time();
    aimPosX = margin - PageX(index_);
    scrollDuration = ScrollDurationFor(fromPosX - aimPosX);
    free_ = true;
}

float StagePicker2::ScrollDurationFor(float distance) { return 0.2f + 0.01f * std::sqrt(std::abs(distance)); }

void StagePicker2::LeftButtonTapped() {
    if (index_ > 0) ScrollToIndex(index_ - 1);
    UpdateButtons();
}

void StagePicker2::RightButtonTapped() {
    if (index_ < static_cast<int>(stageSections.size()) - 1) ScrollToIndex(index_ + 1);
    UpdateButtons();
}

void StagePicker2::OnBeginDrag(const PointerEvent&) {
    free_ = false;
    speedX = 0.0f;
    UpdateScroll();
}

void StagePicker2::OnDrag(const PointerEvent& e) {
    free_ = false;
    const float dx = e.delta.x;
    // A running average evens out jerky moves: steady steps of 10 units give 3, 5.1, 6.57 and so
    // on towards 10.
    speedX = 0.7f * speedX + 0.3f * dx * scale;
    pos_x += dx * scale;
    UpdateScroll();
}

void StagePicker2::OnEndDrag(const PointerEvent&) {
    free_ = true;
    ScrollToIndex(SnapTarget());
}

// Adds the throw to the position and picks the nearest page, so a quick flick can turn a page that
// the drag alone would not. With pages 945 units apart, a thrown x of -600 is 600 from page 0 and
// 345 from page 1, so page 1 wins. On a tie the lower index stays.
int StagePicker2::SnapTarget() const {
    float best = 10000.0f;
    int target = index_;
    const float thrown = pos_x + speedFactor * speedX;
    for (int k = 0; k < static_cast<int>(stageSections.size()); ++k) {
        const float distance = std::abs(PageX(k) - margin + thrown);
        if (distance < best) {
            best = distance;
            target = k;
        }
    }
    return target;
}

void StagePicker2::Update() {
    if (!free_) return;
    const float t = static_cast<float>(engine::Time::time() - fromTime);
    if (t < scrollDuration) {
        // Fast at first, then slowing: halfway through the time u is -0.5, so 0.875 of the way is
        // done.
        const float u = t / scrollDuration - 1.0f;
        pos_x = fromPosX + (aimPosX - fromPosX) * (u * u * u + 1.0f);
        UpdateScroll();
        return;
    }
    // Lands on the exact target. free_ stays true, so this repeats on each update at rest and
    // brings back the buttons that Unlock hid.
    pos_x = aimPosX;
    UpdateScroll();
    UpdateButtons();
}

// Setup runs first to aim at the stage; then the view steps back one page so that the player sees
// the slide to the new one.
void StagePicker2::Unlock(int stageID) {
    Setup(stageID);
    const int index = StageIndexOf(stageID);
    const int pages = static_cast<int>(stageSections.size());
    // A stage without a page of its own (not in this picker, or cut off
    // after an unreleased one) has nothing to slide to.
    if (index < 0 || index >= pages) {
        Logger::Log("Stage " + std::to_string(stageID) + " has no page to unlock");
        return;
    }
    // index_ is already the new page, so a lastIndex one lower makes the next UpdateScroll treat
    // it as a page change.
    lastIndex = index - 1;
    free_ = false;
    // The first page has no neighbour to slide from, so it stays as Setup left it.
    if (index - 1 < 0) return;
    pos_x = margin - PageX(index - 1);
    ApplyPosition();
    for (Button* b : {leftButton, rightButton, closeButton})
        if (b) b->gameObject().SetActive(false);
    for (StageScript* page : stageSections) page->HideNow();
    stageSections[static_cast<std::size_t>(index - 1)]->ShowNow();
    StopCoroutine("UnlockRoutine");
    StartCoroutine(UnlockRoutine(index), "UnlockRoutine");
}

// Rests half a second on the old page, starts the glide, and unlocks the new page half a second
// later. The index is checked again before use because the list may have been rebuilt during the
// waits.
engine::Routine StagePicker2::UnlockRoutine(int index) {
    unlocking = true;
    co_await engine::WaitForSeconds{0.5f};
    ScrollToIndex(index);
    co_await engine::WaitForSeconds{0.5f};
    if (index < static_cast<int>(stageSections.size())) stageSections[static_cast<std::size_t>(index)]->Unlock();
    UpdateScroll();
    free_ = true;
    unlocking = false;
}

void StagePicker2::CellTapped(LevelCellScript& cell) {
    if (leftAltHeld && leftAltHeld()) {
        // Staff only: the key must not let a player open levels they have not earned.
        if (cheatsEnabled && cheatsEnabled()) {
            CycleProgress(cell);
            return;
        }
    }
    if (cell.unlocked) {
        UIManager::LevelCellTapped(cell.level_id);
        return;
    }
    Logger::Log("Level was locked, hold down ALT to unlock it");
}

// Each call moves a level one step round: locked, unlocked, solved, locked again. Missing stats
// count as locked. The cell's coin mark is cleared after every step.
void StagePicker2::CycleProgress(LevelCellScript& cell) {
    if (!localDB) return;
    const std::optional<LevelStats> stats = localDB->GetLevelStats(cell.level_id);
    if (!stats || stats->unlocked == 0) {
        localDB->UnlockLevel(cell.level_id, true);
        cell.UpdateCell(true, false, false);
    } else if (stats->solved > 0) {
        localDB->LockLevel(cell.level_id);
        cell.UpdateCell(false, false, false);
    } else {
        localDB->DidSolveLevel(cell.level_id, {});
        cell.UpdateCell(true, true, false);
    }
    cell.allCoinsCollected = false;
    if (cell.coinStatusImage) cell.coinStatusImage->SetActive(false);
}
