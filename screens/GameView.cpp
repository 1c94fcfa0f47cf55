/*
 * Builds and runs the display over a level: the top bar with its buttons and coin count, the level
 * plate, the stage progress and the tips. Show reads the remote setting and the player's data,
 * then LayOutButtons picks which buttons appear; disableSkipButtonValue, read there, steers the
 * layout, the colours and the solution tutorial. Taps leave through LevelCommands or UIManager.
 * While the view is up, Update polls the coin total and the advert schedule. The widgets are
 * reached through stored pointers, so BuildWidgets has to come before the rest.
 */
#include "screens/GameView.h"

#include "core/EditState.h"
#include "core/LocalizationManager.h"
#include "core/Logger.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISprites.h"
#include "monetisation/GJAdsManager.h"
#include "monetisation/GJAnalyticsManager.h"
#include "monetisation/Glimmerjay.h"
#include "platform/ConnectivityChecker.h"
#include "screens/GameOverTipScript.h"
#include "screens/HoldTipScript.h"
#include "screens/LevelCommands.h"
#include "screens/LevelPlateScript.h"
#include "screens/ProgressLevelScript.h"
#include "screens/RewardLabelScript.h"
#include "screens/ScreenData.h"
#include "screens/SkipButton.h"
#include "screens/SolutionsWalletView.h"
#include "screens/StageProgressScript.h"
#include "screens/TutorialManager.h"
#include "screens/UIManager.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"
#include "screens/widgets/WidgetPulse.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "store/RemoteConfigHandler.h"

using engine::GameObject;
using namespace engine::ui;

namespace {

constexpr float kPillWidth = 260.0f;
constexpr float kSkipWidth = 220.0f;
constexpr float kCapWidth = 80.0f;
constexpr float kBadge = 56.0f;
constexpr float kCoinsWidth = 200.0f;
// A level in any other state gets no skip prompt, as IsSkipButtonAvailable checks.
constexpr int kLiveState = 2;

using ScreenData::Db;
using ScreenData::Player;
using ScreenData::RemoteInt;

// The advert schedule would show an interstitial at the next restart.
bool InterstitialDue() { return GJAdsManager::instance && GJAdsManager::instance->CanShowInterstitial(); }

RectTransform& Corner(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size) {
    // No pivot is passed here, so callers that measure from a corner set the pivot themselves
    // afterwards.
    RectTransform& rect = UIFactory::Node(parent, name);
    rect.Place(anchor, position, size);
    return rect;
}

// A round badge in the top-right corner of a button: a count and, over it,
// a check mark.
Text& Badge(GameObject& button, GameObject*& checkIcon) {
    Image& badge = UIFactory::Panel(button, "Badge", UIPalette::red);
    badge.sprite = UISprites::Circle();
    badge.type = Image::Type::Simple;
    badge.raycastTarget = false;
    // With a centred pivot the middle lies 14 units inside the corner, so a badge 56 wide reaches
    // 28 - 14 = 14 units past the button's edge.
    badge.rectTransform().Place({1.0f, 1.0f}, {0.5f, 0.5f}, {-14.0f, -14.0f}, {kBadge, kBadge});
    Text& count = UIFactory::Label(badge.gameObject(), "Count", "0", kBadge * 0.55f, UIPalette::text, true);
    count.rectTransform().Stretch(4.0f, 0.0f, 4.0f, 0.0f);
    Text& check = UIFactory::Label(badge.gameObject(), "Check", "\u2714", kBadge * 0.6f, UIPalette::text, true);
    check.rectTransform().Stretch();
    // Handed back through the reference, hidden, so that the owner can show it over the count
    // later.
    checkIcon = &check.gameObject();
    checkIcon->SetActive(false);
    return count;
}

// A pill button with a darker cap at its right end.
Button& CappedPill(GameObject& parent, const std::string& name, const std::string& label, std::function<void()> tap,
                   GameObject*& cap) {
    Button& button = UIFactory::TextButton(parent, name, label, {kPillWidth, GameView::buttonSize}, UIPalette::button,
                                           std::move(tap));
    // Keeps the text off the cap: 260 - 24 - 88 leaves 148 units for the label.
    if (Text* text = UIFactory::LabelOf(button)) text->rectTransform().Stretch(24.0f, 0.0f, kCapWidth + 8.0f, 0.0f);
    Image& end = UIFactory::Panel(button.gameObject(), "End", UIPalette::buttonDark);
    // Lets taps on the cap reach the button under it.
    end.raycastTarget = false;
    end.rectTransform().Place({1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {kCapWidth, GameView::buttonSize});
    cap = &end.gameObject();
    return button;
}

} // namespace

void GameView::Awake() {
    instance = this;
    ViewScript::Awake();
}

void GameView::OnDestroy() {
    // A view registered after this one keeps its place.
    if (instance == this) instance = nullptr;
}

float GameView::ReservedTopPixels(glm::vec2 screen, glm::vec4 safeAreaInsets) {
    // The canvas's scale (see Canvas): the reference width, down to three
    // quarters of the reference height.
    const float scale = std::min(screen.x / 1080.0f, screen.y / (1920.0f * 0.75f));
    // The inset is already in pixels and is added as it is; only the bar's height is in canvas
    // units and needs scaling.
    return safeAreaInsets.w + topBarHeight * scale;
}

void GameView::BuildWidgets(GameObject& into) {
    rewardContainer = &UIFactory::Node(into, "Rewards", true);
    GameObject& safe = UIFactory::SafeArea(into).gameObject();
    BuildOverlays(safe);
    // Creates solutionsWallet on the way, so it must come before the wallet is given its parent
    // below.
    BuildTopBar(safe);
    // Over the whole display, and not the reward labels' node, which every
    // level set-up empties: the wallet's pool is made once.
    solutionsWallet->parentTransform = &UIFactory::Node(into, "Flights", true);
}

void GameView::BuildTopBar(GameObject& safe) {
    topBar = &UIFactory::Node(safe, "TopBar");
    // Anchored to both ends of the top edge, so a width delta of 0 means the full width of the
    // safe area, and the top pivot lets the bar hang down by its height.
    topBar->anchorMin = {0.0f, 1.0f};
    topBar->anchorMax = {1.0f, 1.0f};
    topBar->pivot = {0.5f, 1.0f};
    topBar->sizeDelta = {0.0f, topBarHeight};
    // The strip belongs to the display: touches on it do not dig.
    auto* strip = topBar->gameObject().AddComponent<Image>();
    strip->color = UIPalette::bar;

    // Wide enough for the two square buttons and the one gap between them.
    GameObject& left = Corner(topBar->gameObject(), "TopLeft", {0.0f, 1.0f}, {margin, -margin},
                              {2.0f * buttonSize + spacing, buttonSize})
                           .gameObject();
    // Makes the margin count from the group's own top-left corner.
    left.GetComponent<RectTransform>()->pivot = {0.0f, 1.0f};
    auto* leftRow = left.AddComponent<LayoutGroup>();
    leftRow->spacing = spacing;
    leftRow->childAlignment = {0.0f, 0.5f};
    backButton = &UIFactory::IconButton(left, "BackButton", "\u25C0", buttonSize, UIPalette::button,
                                        [this] { BackButtonTapped(); });
    restartButton = &UIFactory::IconButton(left, "RestartButton", "\u21BB", buttonSize, UIPalette::button,
                                           [this] { RestartButtonTapped(); });
    // PlayRestartButton and restartButtonAnimation work on this animator; starting it in Idle
    // gives them a known state from the beginning.
    restartAnimator_ = restartButton->gameObject().AddComponent<engine::Animator>();
    restartAnimator_->Play("Idle");
    restartButton->gameObject().AddComponent<WidgetPulse>();
    Image& ad = UIFactory::Panel(restartButton->gameObject(), "AdIcon", UIPalette::red);
    // Taps on the badge must still restart the level.
    ad.raycastTarget = false;
    // Astride the corner, clear of the button's glyph.
    ad.rectTransform().Place({1.0f, 1.0f}, {1.0f, 1.0f}, {14.0f, 14.0f}, {64.0f, 40.0f});
    UIFactory::Label(ad.gameObject(), "Label", "AD", 26.0f, UIPalette::text, true).rectTransform().Stretch();
    adIcon = &ad.gameObject();
    // Stays hidden until an interstitial is due. Update also reads this active flag to tell
    // whether it still has to poll.
    adIcon->SetActive(false);

    // Room for the skip prompt and one pill: the layouts show either Solve or Solutions, not both
    // side by side.
    GameObject& right = Corner(topBar->gameObject(), "TopRight", {1.0f, 1.0f}, {-margin, -margin},
                               {kSkipWidth + spacing + kPillWidth, buttonSize})
                            .gameObject();
    right.GetComponent<RectTransform>()->pivot = {1.0f, 1.0f};
    // The row puts the skip prompt beside whichever solution button shows.
    auto* rightRow = right.AddComponent<LayoutGroup>();
    rightRow->spacing = spacing;
    rightRow->childAlignment = {1.0f, 0.5f};
    BuildSolutionButtons(right);

    Image& coins = UIFactory::Panel(topBar->gameObject(), "Coins", UIPalette::buttonDark);
    // Between the left buttons and the right ones, which leave it room even
    // with the widest pair and the skip prompt showing.
    coins.rectTransform().Place({0.0f, 0.5f}, {0.0f, 0.5f}, {margin + 2.0f * buttonSize + 2.0f * spacing + 16.0f, 0.0f},
                                {kCoinsWidth, counterHeight});
    Image& coin = UIFactory::Panel(coins.gameObject(), "CoinIcon", UIPalette::gold);
    coin.sprite = UISprites::Circle();
    coin.type = Image::Type::Simple;
    // The coin starts 8 units in and is 16 shorter than the counter, so it ends at counterHeight -
    // 8 and clears the label, which starts at counterHeight.
    coin.rectTransform().Place({0.0f, 0.5f}, {0.0f, 0.5f}, {8.0f, 0.0f},
                               {counterHeight - 16.0f, counterHeight - 16.0f});
    coinsLabel = &UIFactory::Label(coins.gameObject(), "Count", "0", 40.0f, UIPalette::gold, true);
    coinsLabel->rectTransform().Stretch(counterHeight, 0.0f, 12.0f, 0.0f);

    Image& fast = UIFactory::Panel(topBar->gameObject(), "FastForwardIcon", UIPalette::buttonDark);
    fast.raycastTarget = false;
    // Under the bar, over the level: it takes no touches.
    fast.rectTransform().Place({1.0f, 0.0f}, {1.0f, 1.0f}, {-margin, -16.0f}, {160.0f, counterHeight});
    UIFactory::Label(fast.gameObject(), "Label", "\u25B6\u25B6", 36.0f, UIPalette::gold, true)
        .rectTransform()
        .Stretch();
    fastForwardIcon = &fast.gameObject();
    fastForwardIcon->SetActive(false);
    // A slot that is already filled is left alone, and without a UIManager at this moment nothing
    // is registered.
    if (UIManager::instance && !UIManager::instance->fastForwardIcon)
        UIManager::instance->fastForwardIcon = fastForwardIcon;
}

void GameView::BuildSolutionButtons(GameObject& right) {
    RectTransform& skipNode = UIFactory::Node(right, "SkipPrompt");
    skipNode.sizeDelta = {kSkipWidth, buttonSize};
    // The script, animator and pulse sit on this outer node, which the row places; the tappable
    // button is a child stretched over it.
    skipButton = skipNode.gameObject().AddComponent<SkipButton>();
    skipNode.gameObject().AddComponent<engine::Animator>();
    skipNode.gameObject().AddComponent<WidgetPulse>()->amplitude = 1.06f;
    skipButton->button = &UIFactory::TextButton(
        skipNode.gameObject(), "SkipButton", LocalizationManager::GetLocalizedValue("Skip.button", "Skip?"),
        {kSkipWidth, buttonSize}, UIPalette::gold, [this] { SkipButtonTapped(); });
    skipButton->button->gameObject().GetComponent<RectTransform>()->Stretch();
    // The prompt starts hidden and waits for RefreshSkipButton to find it due.
    skipButton->Hide();

    // Each CappedPill call overwrites this pointer, so it is copied to a member before the next
    // pill is made.
    GameObject* cap = nullptr;
    solveLevelButton = &CappedPill(
        right, "SolveLevelButton", "Solve", [this] { SolveLevelButtonTapped(); }, cap);
    solveLevelButtonEnd = cap;
    solutionsNumber = &Badge(*solveLevelButtonEnd, solutionsCheckIcon);
    // The count's parent is the badge itself. Badge put it in the corner; here it moves to the
    // middle of the cap.
    solutionsNumber->gameObject().parent()->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                                                                 {kBadge, kBadge});
    getSolutionsButton = &CappedPill(
        right, "GetSolutionsButton", "Solutions", [this] { GetSolutionButtonTapped(); }, cap);
    getSolutionsButtonEnd = cap;
    // By now cap points at the second pill's end, so the plus goes on Solutions and not on Solve.
    UIFactory::Label(*cap, "Plus", "+", 56.0f, UIPalette::text, true).rectTransform().Stretch();

    solutionButton = &UIFactory::IconButton(right, "SolutionButton", "?", buttonSize, UIPalette::button,
                                            [this] { SolveLevelButtonTapped(); });
    GameObject* check = nullptr;
    Text& count = Badge(solutionButton->gameObject(), check);
    GameObject& badge = *count.gameObject().parent();
    // The wallet lives on the badge, writes to its count and takes the badge's rectangle as its
    // target.
    solutionsWallet = badge.AddComponent<SolutionsWalletView>();
    solutionsWallet->label = &count;
    solutionsWallet->target = badge.GetComponent<RectTransform>();
    // Makes one icon for the wallet on request. It matches the badge in size, shape and colour,
    // and takes no touches while it is over the level.
    solutionsWallet->animatedSprite = [](GameObject& parent) -> GameObject& {
        Image& icon = UIFactory::Panel(parent, "AnimatedSolution", UIPalette::red);
        icon.sprite = UISprites::Circle();
        icon.type = Image::Type::Simple;
        icon.raycastTarget = false;
        icon.rectTransform().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {kBadge, kBadge});
        UIFactory::Label(icon.gameObject(), "Glyph", "?", kBadge * 0.6f, UIPalette::text, true)
            .rectTransform()
            .Stretch();
        return icon.gameObject();
    };
    // Label and check mark are registered together, so both of UIManager's pointers belong to the
    // same badge.
    if (UIManager::instance && !UIManager::instance->solutionsLabel) {
        UIManager::instance->solutionsLabel = &count;
        UIManager::instance->solutionsIcon = check;
    }
}

void GameView::BuildOverlays(GameObject& safe) {
    RectTransform& plate = UIFactory::Node(safe, "LevelPlate");
    plate.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {780.0f, 220.0f});
    levelPlate = plate.gameObject().AddComponent<LevelPlateScript>();
    levelPlate->canvasGroup = plate.gameObject().AddComponent<CanvasGroup>();
    // Starts invisible, and with raycasts off the plate does not keep touches from the level
    // beneath.
    levelPlate->canvasGroup->alpha = 0.0f;
    levelPlate->canvasGroup->blocksRaycasts = false;
    UIFactory::Panel(plate.gameObject(), "Background", UIPalette::panel).rectTransform().Stretch();
    levelPlate->levelLabel = &UIFactory::Label(plate.gameObject(), "Level", "", 72.0f, UIPalette::text, true);
    // The 90 unit inset leaves room for the difficulty strip, whose top is 22 + 64 = 86 units
    // above the plate's lower edge.
    levelPlate->levelLabel->rectTransform().Stretch(30.0f, 90.0f, 30.0f, 20.0f);
    levelPlate->difficultyImage = &UIFactory::Panel(plate.gameObject(), "DifficultyImage", UIPalette::green);
    levelPlate->difficultyImage->rectTransform().Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 22.0f}, {520.0f, 64.0f});
    levelPlate->difficultyLabel = &UIFactory::Label(levelPlate->difficultyImage->gameObject(), "Difficulty", "", 36.0f,
                                                    UIPalette::darkText, true);
    levelPlate->difficultyLabel->rectTransform().Stretch(16.0f, 0.0f, 16.0f, 0.0f);
    levelPlate->sprites = {UIPalette::green, UIPalette::gold, {1.0f, 0.55f, 0.15f, 1.0f}, UIPalette::red};

    RectTransform& bar = UIFactory::Node(safe, "StageProgress");
    // Hangs 20 units under the top bar and is 80 high, so it ends 100 units below the bar.
    bar.Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -(topBarHeight + 20.0f)}, {720.0f, 80.0f});
    stageProgress = bar.gameObject().AddComponent<StageProgressScript>();
    stageProgress->canvasGroup = bar.gameObject().AddComponent<CanvasGroup>();
    stageProgress->canvasGroup->alpha = 0.0f;
    // The same as for the plate: an overlay on the level must not swallow touches.
    stageProgress->canvasGroup->blocksRaycasts = false;
    Image& track = UIFactory::Panel(bar.gameObject(), "Track", UIPalette::buttonDark);
    // Insets of 60 leave a track of 720 - 120 = 600 units between the ends that carry the stage
    // circles.
    track.rectTransform().Stretch(60.0f, 24.0f, 60.0f, 24.0f);
    stageProgress->progressImage = &UIFactory::Panel(track.gameObject(), "Fill", UIPalette::green, false);
    stageProgress->progressImage->type = Image::Type::Filled;
    stageProgress->progressImage->rectTransform().Stretch(4.0f, 4.0f, 4.0f, 4.0f);
    // Builds one end of the bar and writes its image, shadow and label straight into the fields
    // passed by reference, so both ends are made alike.
    auto stageCircle = [&](const char* name, glm::vec2 anchor, Image*& image, Shadow*& shadow, Text*& label) {
        image = &UIFactory::Panel(bar.gameObject(), name, UIPalette::gold);
        image->sprite = UISprites::Circle();
        image->type = Image::Type::Simple;
        image->rectTransform().Place(anchor, {0.0f, 0.0f}, {80.0f, 80.0f});
        label = &UIFactory::Label(image->gameObject(), "Label", "1", 40.0f, UIPalette::darkText, true);
        label->rectTransform().Stretch();
        shadow = label->gameObject().AddComponent<Shadow>();
    };
    stageCircle("Stage", {0.0f, 0.5f}, stageProgress->stageImage, stageProgress->stageShadow,
                stageProgress->stageLabel);
    stageCircle("NextStage", {1.0f, 0.5f}, stageProgress->nextStageImage, stageProgress->nextStageShadow,
                stageProgress->nextStageLabel);
    stageProgress->nextStageAnimator = stageProgress->nextStageImage->gameObject().AddComponent<engine::Animator>();
    stageProgress->stageColor = UIPalette::gold;
    stageProgress->nextStageColor = {0.45f, 0.42f, 0.4f, 1.0f};
    stageProgress->stageLabelColor = UIPalette::darkText;
    stageProgress->nextStageLabelColor = UIPalette::text;
    // Called later by the progress script for its markers. It captures nothing, so it stays valid
    // after this method's locals are gone.
    stageProgress->levelTemplate = [](GameObject& fill) {
        Image& dot = UIFactory::Panel(fill, "Marker", {0.3f, 0.28f, 0.26f, 1.0f});
        dot.sprite = UISprites::Circle();
        dot.type = Image::Type::Filled;
        // Both anchors sit at the left middle of the fill; the position along it is left to the
        // caller.
        dot.rectTransform().anchorMin = {0.0f, 0.5f};
        dot.rectTransform().anchorMax = {0.0f, 0.5f};
        dot.rectTransform().sizeDelta = {26.0f, 26.0f};
        auto* marker = dot.gameObject().AddComponent<ProgressLevelScript>();
        marker->rectTransform = &dot.rectTransform();
        marker->image = &dot;
        marker->animator = dot.gameObject().AddComponent<engine::Animator>();
        Image& ring = UIFactory::Panel(dot.gameObject(), "Selected", UIPalette::text);
        ring.sprite = UISprites::Circle();
        ring.type = Image::Type::Simple;
        ring.rectTransform().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {12.0f, 12.0f});
        marker->selectedImage = &ring.gameObject();
        return marker;
    };

    // Builds a tip's panel and text and returns the object, so that each tip can be given its own
    // script.
    auto tip = [&](const char* name, const std::string& text, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position,
                   glm::vec2 size) -> GameObject& {
        Image& panel = UIFactory::Panel(safe, name, UIPalette::panel);
        // Tips lie over the level and must let touches through.
        panel.raycastTarget = false;
        panel.rectTransform().Place(anchor, pivot, position, size);
        Text& label = UIFactory::Label(panel.gameObject(), "Label", text, 40.0f, UIPalette::text, true);
        label.rectTransform().Stretch(28.0f, 8.0f, 28.0f, 8.0f);
        label.wrap = true;
        return panel.gameObject();
    };
    GameObject& hold =
        tip("HoldTip", LocalizationManager::GetLocalizedValue("HoldTip", "Hold your finger still to speed up"),
            {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 160.0f}, {860.0f, 130.0f});
    auto* holdAnimator = hold.AddComponent<engine::Animator>();
    hold.AddComponent<WidgetPulse>()->amplitude = 1.05f;
    auto* holdTip = hold.AddComponent<HoldTipScript>();
    // One animator serves both of the script's fields.
    holdTip->animator = holdTip->labelAnim = holdAnimator;
    // Placed 120 units below the bar, which clears the stage progress ending at 100, and on the
    // left, the side of the restart button it speaks of.
    tip("GameOverTip", LocalizationManager::GetLocalizedValue("GameOverTip", "Tap \u21BB to try again"), {0.0f, 1.0f},
        {0.0f, 1.0f}, {margin, -(topBarHeight + 120.0f)}, {600.0f, 110.0f})
        .AddComponent<GameOverTipScript>();
}

void GameView::Show() {
    // Read before anything else, because the colours and the button layout below both branch on
    // it.
    disableSkipButtonValue = RemoteInt("disable_skip_button");
    UpdateSolutionButtonColor();
    ViewScript::Show();
    ActivateAdIcon(!EditState::EditorEnabled() && InterstitialDue());
    LocalDB* db = Db();
    PlayerData* player = Player();
    // Stays empty without a database, a player or a stats row; LayOutButtons then receives null
    // and cannot choose the solution pills.
    std::optional<LevelStats> stats;
    if (db && player) {
        const int id = player->level_id;
        stageProgress->Show(*db, id);
        // The progress is set up for this level but not left on screen.
        stageProgress->HideNow();
        stats = db->GetLevelStats(id);
        if (stats && stats->time_spent == 0) {
            // A level counts as started from its first showing.
            stats->time_spent = 1;
            // stats is a copy, so the database row is brought up separately from the value changed
            // above.
            db->AddTimeSpent(id, 1.0f);
        }
    }
    if (TutorialManager* tutorial = TutorialManager::instance;
        tutorial && !tutorial->isTutorialComplete && db && player) {
        const int stage = db->GetStageIDforLevel(player->level_id);
        // A stage id of 0 or less means none was found and must not match. The step is reported
        // before the tutorial ends, and all this precedes LayOutButtons, which reads the
        // tutorial's state.
        if (stage > 0 && stage == tutorial->CompleteFtueStageId()) {
            if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->OnTutorialStepEnd(player->FtueLevel());
            tutorial->EndTutorial();
        }
    }
    LayOutButtons(stats ? &*stats : nullptr);
    // Overrides the layout just chosen: in the editor back and the question button are present
    // whatever the tutorial or the remote setting says.
    if (EditState::EditorEnabled()) {
        skipButton->Hide();
        backButton->gameObject().SetActive(true);
        solutionButton->gameObject().SetActive(true);
    }
    // No total matches -1, so the label is written even when the coins have not changed since the
    // last showing.
    shownCoins_ = -1;
    RefreshCoins();
}

void GameView::ShowButtons(bool skip, bool back, bool solution, bool getSolutions, bool solveLevel) {
    // The prompt goes through its own Show and Hide, while the other four are plain objects
    // switched on or off.
    if (skip)
        skipButton->Show();
    else
        skipButton->Hide();
    backButton->gameObject().SetActive(back);
    solutionButton->gameObject().SetActive(solution);
    getSolutionsButton->gameObject().SetActive(getSolutions);
    solveLevelButton->gameObject().SetActive(solveLevel);
}

void GameView::LayOutButtons(const LevelStats* stats) {
    const TutorialManager* tutorial = TutorialManager::instance;
    // Settings 1 and 2 replace the single question button with the Solve and Solutions pills; any
    // other value keeps it.
    const bool pair = disableSkipButtonValue == 1 || disableSkipButtonValue == 2;
    // The prompt's place stays open; the prompt itself comes after restarts.
    const auto usual = [&] {
        if (pair && stats)
            CheckSolutionButtons(*stats);
        else
            ShowButtons(skipButton->isShowing(), true, true, false, false);
    };
    // The same condition opens the skip offer in GameOverView::ShowSkipLevel.
    if (!tutorial || tutorial->isTutorialComplete || tutorial->IsFtueLevelComplete(FtueStepsEnum::Step3)) {
        usual();
        return;
    }
    LocalDB* db = Db();
    PlayerData* player = Player();
    const std::optional<LevelStats> lastOfOne = db ? db->GetLastLevelStatsOfStage(1) : std::nullopt;
    // The buttons wait until the delay is on and the last level of stage 1 is solved. A missing
    // player or row counts as still early.
    if (!player || !player->IsCaveMetaDelay() || !lastOfOne || lastOfOne->solved == 0) {
        // Early in the tutorial the level is all there is.
        ShowButtons(false, false, false, false, false);
        return;
    }
    // db cannot be null here: lastOfOne has a value only if the database was there to supply it.
    const std::optional<LevelStats> lastOfThree = db->GetLastLevelStatsOfStage(3);
    // Other levels get the usual layout. The last level of stage 3 gets the same buttons but with
    // the skip prompt forced off.
    if (!lastOfThree || lastOfThree->level_id != player->level_id)
        usual();
    else if (pair && stats)
        CheckSolutionButtons(*stats);
    else
        ShowButtons(false, true, true, false, false);
}

void GameView::Hide() {
    HoldTipScript::Show(false);
    GameOverTipScript::Show(false);
    // A skip prompt due after a restart must not appear once the level is left.
    CancelInvoke("ShowSkipButtonDelay");
    ViewScript::Hide();
    // The progress may be missing if the view is hidden before it was built.
    if (stageProgress) stageProgress->Hide(0.2f);
}

void GameView::BackButtonTapped() {
    Logger::Log("GameView: back");
    ViewScript::BackButtonTapped();
}

void GameView::RestartButtonTapped() {
    // The lambda reads the current command when it runs, so the restart belongs to the level then
    // loaded.
    UIManager::StartsLevel([] { LevelCommands::Run(LevelCommands::current.restart); });
}

void GameView::SkipButtonTapped() {
    UIManager::StartsLevel([] { LevelCommands::Run(LevelCommands::current.skip); });
}

void GameView::GetSolutionButtonTapped() {
    // Offline, the popup replaces the shop and the flag below stays untouched.
    if (!platform::ConnectivityChecker::Instance().connected()) {
        UIManager::ShowNoInternetPopup(true);
        return;
    }
    // Raised before the state change, so code run by the switch can already see where the request
    // came from.
    didTapOnGetSolutionsButton = true;
    UIManager::StateDidChange(GameState::shopView, true);
}

// Serves both the Solve pill and the question button; the hint command decides what follows.
void GameView::SolveLevelButtonTapped() { LevelCommands::Run(LevelCommands::current.hint, false); }

void GameView::RefreshSkipButton() {
    // With restartsToSkip at 3, two restarts are too few and the third can bring the prompt. The
    // availability check comes last because it queries the database, and the cheaper conditions
    // can spare that.
    if (LevelCommands::Ask(LevelCommands::current.restarts) >= RemoteInt("restartsToSkip") &&
        Glimmerjay::IsRewardedVideoAvailable() && IsSkipButtonAvailable()) {
        // Hide cancels this call by the same name, so the two strings must stay equal.
        Invoke("ShowSkipButtonDelay", 0.5f, [this] { ShowSkipButtonDelay(); });
        return;
    }
    skipButton->Hide();
}

void GameView::ShowSkipButtonDelay() {
    // Asked again because half a second has passed: the level may have changed, or a solution may
    // have begun to play.
    if (IsSkipButtonAvailable() && !LevelCommands::Ask(LevelCommands::current.isPlayingSolution)) skipButton->Show();
}

bool GameView::IsSkipButtonAvailable() const {
    LocalDB* db = Db();
    PlayerData* player = Player();
    if (!db || !player) return false;
    const int id = player->level_id;
    const std::optional<Level> level = db->GetLevelForID(id);
    // No prompt for an unknown level, the last one of its stage, or one that is not live.
    if (!level || db->IsLastLeveOfCurrentStage(id) || level->state != kLiveState) return false;
    // This answer settles the matter; the next level is then not looked at.
    if (LevelCommands::Ask(LevelCommands::current.freeSolutionsRV)) return true;
    const NextLevelInfo next = db->FindNextLevelInfo(id, false);
    // Getting the same id back means there is no further level to skip to.
    if (next.level_id == id) return false;
    Logger::Log("nextlevelID:" + std::to_string(next.level_id));
    if (!db->GetLevelStats(id)) return false;
    const std::optional<LevelStats> nextStats = db->GetLevelStats(next.level_id);
    // A skip is worth offering only while the next level is closed: no stats row or unlocked at 0
    // gives true, unlocked at 1 gives false.
    return !nextStats || nextStats->unlocked == 0;
}

void GameView::CheckInterstitialAdIcon() {
    // In the editor the icon keeps its state instead of being switched off, which Show has already
    // done.
    if (!EditState::EditorEnabled()) ActivateAdIcon(InterstitialDue());
}

void GameView::ActivateAdIcon(bool activate) {
    adIcon->SetActive(activate);
    // Kept equal to the icon, so that the flag and what the player sees do not disagree.
    canShowInterstitial = activate;
}

// For values other than 1 and 2 the colours stay as they were.
void GameView::UpdateSolutionButtonColor() {
    if (disableSkipButtonValue == 1) {
        buttonColor = UIManager::GetButtonColorHexValue(pinkColorHexLight);
        buttonEndColor = UIManager::GetButtonColorHexValue(pinkColorHexDark);
    } else if (disableSkipButtonValue == 2) {
        buttonColor = UIManager::GetButtonColorHexValue(greenColorHexLight);
        buttonEndColor = UIManager::GetButtonColorHexValue(greenColorHexDark);
    }
}

void GameView::CheckSolutionButtons(const LevelStats& levelStats) {
    // Colours are applied on each call, since the setting behind them is read again at each Show.
    // A button without a target graphic is passed over.
    for (Button* button : {solveLevelButton, getSolutionsButton})
        if (button->targetGraphic) button->targetGraphic->color = buttonColor;
    for (GameObject* end : {solveLevelButtonEnd, getSolutionsButtonEnd})
        if (auto* image = end->GetComponent<Image>()) image->color = buttonEndColor;
    PlayerData* player = Player();
    // Solve needs one solution in hand or this level's solution already unlocked. With 0 in hand,
    // solution_unlocked at 1 still gives Solve, while 0 gives the Solutions pill that leads to the
    // shop.
    const bool canSolve = (player && player->Solutions() >= 1) || levelStats.solution_unlocked == 1;
    ShowButtons(false, true, false, !canSolve, canSolve);
}

void GameView::UpdateSolutionButtons() {
    // Outside the two pill settings the question button serves both purposes and nothing has to be
    // swapped.
    if (disableSkipButtonValue != 1 && disableSkipButtonValue != 2) return;
    solveLevelButton->gameObject().SetActive(true);
    getSolutionsButton->gameObject().SetActive(false);
}

void GameView::DisplaySolutionFtue() {
    Button* button = solutionButton;
    if (disableSkipButtonValue == 1 || disableSkipButtonValue == 2) {
        const PlayerData* player = Player();
        // The tutorial has to point at a pill in these settings, because the question button is
        // hidden by them.
        button = player && player->Solutions() > 0 ? solveLevelButton : getSolutionsButton;
    }
    if (button) ShowSolutionsFTUE(&button->gameObject(), button);
}

void GameView::ShowSolutionsFTUE(GameObject* object, Button* button) {
    TutorialManager* tutorial = TutorialManager::instance;
    if (!tutorial || !object) return;
    // The callback keeps the raw object pointer, so the button must live until it runs. It looks
    // up the tutorial and the player afresh, as either may be gone by then.
    tutorial->ShowTutorial(
        object, tutorial->GetLocalizedTexts(TutorialManager::SolutionTutorialText),
        [object] {
            if (TutorialManager::instance) TutorialManager::instance->ResetObjectFromTutorial(object);
            // Marked in the callback and not on opening, so a tutorial whose callback has not run
            // does not count as displayed.
            if (PlayerData* player = Player()) player->IsSolutionFtueDisplayed = true;
        },
        button);
    // The callback's ResetObjectFromTutorial is the counterpart that puts the button back.
    tutorial->MoveObjectToTutorial(object);
}

void GameView::PlayRestartButton(const std::string& state) { restartAnimator_->Play(state); }

const std::string& GameView::restartButtonAnimation() const { return restartAnimator_->currentState(); }

void GameView::ShowRewardLabel(glm::vec3 world, const std::string& text) {
    // A reward that arrives while the view is not active is dropped, not queued.
    if (!isActive || !rewardContainer) return;
    Text& label = UIFactory::Label(rewardContainer->gameObject(), "RewardLabel", text, 56.0f, UIPalette::gold, true);
    label.rectTransform().sizeDelta = {220.0f, 80.0f};
    label.gameObject().AddComponent<Shadow>();
    auto* reward = label.gameObject().AddComponent<RewardLabelScript>();
    // The component is created empty, so its label and rectangle are set before Init and
    // ShowReward use them.
    reward->scoreLabel = &label;
    reward->rTRN = &label.rectTransform();
    reward->Init(world, text, *rewardContainer);
    reward->ShowReward();
}

void GameView::RefreshCoins() {
    PlayerData* player = Player();
    if (!player || !coinsLabel) return;
    // Coins picked up in this attempt count as they are picked up.
    const int coins = player->Coins() + player->collectedValue;
    // Update comes here every frame while the view is shown, so the text is rebuilt only when the
    // total changes.
    if (coins == shownCoins_) return;
    shownCoins_ = coins;
    coinsLabel->text = std::to_string(coins);
}

void GameView::Update() {
    // A hidden view neither refreshes coins nor advances the advert timer.
    if (!container->activeSelf()) return;
    RefreshCoins();
    // Once the icon is up there is nothing to wait for. The timer stands still until something
    // else, such as the next Show, takes the icon down.
    if (adIcon->activeSelf()) return;
    adIconCheckTimer += engine::Time::deltaTime();
    if (adIconCheckTimer < adIconCheckInterval) return;
    CheckInterstitialAdIcon();
    // Restarts from zero and drops any overshoot, so checks are at least one full interval apart.
    adIconCheckTimer = 0.0f;
}
