/*
 * Runs the screen that follows a won level. Show first settles the results (the way on, the next
 * unlock, the stars), then puts the view up and starts the button timer and the coin and star
 * flights. If a rewarded video is ready, a booster takes the reward rows' place and multiplies the
 * collected coins. Continue and Cave both pass through TakeTap, which reports the win once and
 * must run before Hide. The serial showing_ ties late callbacks to the showing that started them.
 */
#include "screens/LevelCompleteView.h"

#include <string>

#include "core/EditState.h"
#include "core/GameGlobals.h"
#include "core/LocalizationManager.h"
#include "core/Logger.h"
#include "core/RewardVO.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISprites.h"
#include "meta/TaskTracker.h"
#include "monetisation/GJAdsManager.h"
#include "monetisation/GJAnalyticsManager.h"
#include "monetisation/Glimmerjay.h"
#include "screens/AdBoosterMinigame.h"
#include "screens/CoinsButton.h"
#include "screens/GameView.h"
#include "screens/MainView.h"
#include "screens/ScreenData.h"
#include "screens/SkipButton.h"
#include "screens/StageProgressScript.h"
#include "screens/StageView.h"
#include "screens/StarsButton.h"
#include "screens/TutorialManager.h"
#include "screens/UIManager.h"
#include "screens/widgets/LockBadge.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "store/PlayerPrefKeys.h"
#include "store/RemoteConfigHandler.h"

using engine::GameObject;
using namespace engine::ui;

namespace {

// Picker ids, compared with what the database gives for the level's stage. Only the main picker
// moves the stored level key.
constexpr int kMainPicker = 1;
constexpr int kInsanePicker = 2;
// Passed for each coin and star flight, whatever the amount.
constexpr int kFlownIcons = 5;
// Outside the first stage Continue is held back this many seconds, unless the end of the coin
// flight sets the buttons up sooner.
constexpr float kButtonWait = 4.5f;
// The booster opens two seconds in, well before the 4.5 seconds of the button wait have passed.
constexpr float kBoosterDelay = 2.0f;
constexpr float kPayoutStep = 0.25f;
constexpr glm::vec2 kPanel{900.0f, 1040.0f};
constexpr glm::vec2 kContinue{460.0f, 150.0f};
constexpr glm::vec2 kCave{460.0f, 120.0f};
constexpr float kCounterHeight = 96.0f;

using ScreenData::Db;
using ScreenData::Player;
using ScreenData::RemoteInt;

// A missing tutorial manager counts as a finished tutorial. A false result therefore also means
// that the instance exists, and the setups below rely on this when they use it unchecked.
bool TutorialComplete() { return !TutorialManager::instance || TutorialManager::instance->isTutorialComplete; }

bool StepComplete(FtueStepsEnum step) {
    // Without a tutorial manager each step counts as done, in line with TutorialComplete.
    return !TutorialManager::instance || TutorialManager::instance->IsFtueLevelComplete(step);
}

void SetText(Text* text, const std::string& value) {
    if (text) text->text = value;
}

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Greyed: not in colour; plain: in colour.
void Grey(Button* button, bool grey) {
    // Changes only the look: a grey button still takes taps as long as it is interactable.
    if (!button) return;
    if (auto* face = button->gameObject().GetComponent<Image>()) face->greyscale = grey;
}

// Brings a button into the state IsPlain tests for: in colour and tappable.
void MakePlain(Button* button) {
    if (!button) return;
    Grey(button, false);
    button->setInteractable(true);
}

GJAnalyticsManager* Hub() { return GJAnalyticsManager::instance; }

// A counter at the top of the screen: an icon and its number.
template <class Counter>
Counter& MakeCounter(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec4 color,
                     const std::string& glyph, RectTransform*& icon) {
    Image& pill = UIFactory::Panel(parent, name, UIPalette::buttonDark);
    pill.raycastTarget = false;
    // The margin points inwards from either side: an anchor at 0 moves the pill 24 units right, an
    // anchor at 1 moves it 24 units left.
    const float x = anchor.x < 0.5f ? 24.0f : -24.0f;
    pill.rectTransform().Place(anchor, {x, -24.0f}, {300.0f, kCounterHeight});
    Image& disc = UIFactory::Panel(pill.gameObject(), "Icon", color);
    disc.sprite = UISprites::Circle();
    disc.type = Image::Type::Simple;
    disc.raycastTarget = false;
    // The disc is 96 - 20 = 76 units across, which leaves 10 units of the pill above and below it.
    disc.rectTransform().Place({0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 0.0f},
                               {kCounterHeight - 20.0f, kCounterHeight - 20.0f});
    if (!glyph.empty())
        UIFactory::Label(disc.gameObject(), "Glyph", glyph, 48.0f, UIPalette::darkText, true).rectTransform().Stretch();
    icon = &disc.rectTransform();
    Text& count = UIFactory::Label(pill.gameObject(), "Count", "0", 52.0f, color, true);
    // The number starts 96 units in, clear of the disc, which ends at 10 + 76 = 86.
    count.rectTransform().Stretch(kCounterHeight, 0.0f, 20.0f, 0.0f);
    auto* counter = pill.gameObject().AddComponent<Counter>();
    counter->label = &count;
    counter->target = &disc.rectTransform();
    return *counter;
}

// One flying coin or star: a small disc.
GameObject& FlyingDisc(GameObject& parent, const char* name, glm::vec4 color) {
    Image& disc = UIFactory::Panel(parent, name, color);
    disc.sprite = UISprites::Circle();
    disc.type = Image::Type::Simple;
    // Discs fly across the buttons and must not catch the taps meant for them.
    disc.raycastTarget = false;
    disc.rectTransform().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});
    return disc.gameObject();
}

// A row of the reward panel: a round icon and its amount.
Text& RewardRow(GameObject& parent, const std::string& name, float y, glm::vec4 color, const std::string& glyph,
                RectTransform*& icon, GameObject*& row) {
    // Hands back the row so it can be hidden as a whole, and the disc because flights start from
    // its centre; the returned text is the amount.
    RectTransform& node = UIFactory::Node(parent, name);
    node.Place({0.5f, 1.0f}, {0.0f, y}, {600.0f, 120.0f});
    row = &node.gameObject();
    Image& disc = UIFactory::Panel(node.gameObject(), "Icon", color);
    disc.sprite = UISprites::Circle();
    disc.type = Image::Type::Simple;
    disc.raycastTarget = false;
    disc.rectTransform().Place({0.5f, 0.5f}, {-150.0f, 0.0f}, {104.0f, 104.0f});
    if (!glyph.empty())
        UIFactory::Label(disc.gameObject(), "Glyph", glyph, 60.0f, UIPalette::darkText, true).rectTransform().Stretch();
    icon = &disc.rectTransform();
    Text& amount = UIFactory::Label(node.gameObject(), "Amount", "0", 84.0f, color, true);
    amount.alignment = {0.0f, 0.5f};
    // The amount grows to the right from -70. The disc ends at -150 + 52 = -98, so 28 units stay
    // free between them.
    amount.rectTransform().Place({0.5f, 0.5f}, {0.0f, 0.5f}, {-70.0f, 0.0f}, {300.0f, 110.0f});
    return amount;
}

} // namespace

void LevelCompleteView::Awake() {
    instance = this;
    ViewScript::Awake();
}

void LevelCompleteView::OnDestroy() {
    // A shown win that was never tapped away is still reported when the screen is destroyed; the
    // flag keeps a tapped one from being reported twice.
    if (!levelFinishedEventTriggered) LevelFinishedEvent();
    // A newer instance may already have taken the place, and then it stays.
    if (instance == this) instance = nullptr;
}

void LevelCompleteView::BuildWidgets(GameObject& into) {
    Image& panel = UIFactory::Dialog(into, "LevelComplete", kPanel);
    UIFactory::Label(panel.gameObject(), "Title",
                     LocalizationManager::GetLocalizedValue("LevelComplete", "Level complete"), 84.0f, UIPalette::gold,
                     true)
        .rectTransform()
        .Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -50.0f}, {820.0f, 110.0f});
    levelLabel = &UIFactory::Label(panel.gameObject(), "LevelName", "", 52.0f, UIPalette::text, false);
    levelLabel->rectTransform().Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -165.0f}, {820.0f, 70.0f});
    BuildRewards(panel.gameObject());
    BuildButtons(panel.gameObject());
    BuildCounters(UIFactory::SafeArea(into).gameObject());
}

void LevelCompleteView::BuildCounters(GameObject& safe) {
    RectTransform* coinIcon = nullptr;
    RectTransform* starIcon = nullptr;
    coinsButton = &MakeCounter<CoinsButton>(safe, "CoinsButton", {0.0f, 1.0f}, UIPalette::gold, "", coinIcon);
    starsbutton = &MakeCounter<StarsButton>(safe, "StarsButton", {1.0f, 1.0f}, UIPalette::gold, "\u2605", starIcon);
    // The sprites fly over everything on this screen.
    RectTransform& flights = UIFactory::Node(*container, "Flights", true);
    coinsButton->parentTransform = &flights;
    starsbutton->parentTransform = &flights;
    coinsButton->animatedSprite = [](GameObject& parent) -> GameObject& {
        return FlyingDisc(parent, "AnimatedCoin", UIPalette::gold);
    };
    starsbutton->animatedSprite = [](GameObject& parent) -> GameObject& {
        GameObject& star = FlyingDisc(parent, "AnimatedStar", UIPalette::gold);
        UIFactory::Label(star, "Glyph", "\u2605", 40.0f, UIPalette::darkText, true).rectTransform().Stretch();
        return star;
    };
}

void LevelCompleteView::BuildRewards(GameObject& panel) {
    RectTransform& view = UIFactory::Node(panel, "RewardView");
    view.Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -250.0f}, {820.0f, 460.0f});
    rewardView = &view.gameObject();
    GameObject* row = nullptr;
    starsLabel = &RewardRow(view.gameObject(), "StarRewards", -70.0f, UIPalette::gold, "\u2605", starsIcon, row);
    // RewardRow writes into the same variable for both rows, so this one is stored before the next
    // call overwrites it.
    starRewards = row;
    coinsLabel = &RewardRow(view.gameObject(), "CoinsView", -270.0f, UIPalette::gold, "", coinsIcon, row);
    coinsView = row;
    // The heading goes with its row when the booster takes the rows' place.
    rewardTitle = &UIFactory::Label(*coinsView, "RewardTitle", "", 40.0f, UIPalette::text, true);
    rewardTitle->rectTransform().Place({0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 10.0f}, {600.0f, 50.0f});
    Image& badge = UIFactory::Panel(*coinsView, "MultiplierBadge", UIPalette::red);
    badge.raycastTarget = false;
    badge.rectTransform().Place({1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {120.0f, 80.0f});
    multiplierLabel = &UIFactory::Label(badge.gameObject(), "Label", "", 44.0f, UIPalette::text, true);
    multiplierLabel->rectTransform().Stretch();
    // The badge is a child of the coin row and disappears with it when the booster takes over.
    multiplierBadge = &badge.gameObject();

    // The booster takes the rows' place while it swings.
    Image& booster = UIFactory::Panel(view.gameObject(), "AdBoosterMinigame", UIPalette::buttonDark);
    booster.rectTransform().Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -20.0f}, {780.0f, 420.0f});
    adBoosterMinigame = booster.gameObject().AddComponent<AdBoosterMinigame>();
    RectTransform& track = UIFactory::Node(booster.gameObject(), "Track");
    track.Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {700.0f, 90.0f});
    // The bands join without gaps from 80 to 280. They only paint the track here: the payout reads
    // the multiplier from the minigame, not from this table.
    const struct {
        float from, to;
        const char* text;
        glm::vec4 color;
    } bands[] = {{80, 120, "x5", UIPalette::red},
                 {120, 180, "x4", UIPalette::button},
                 {180, 240, "x3", UIPalette::green},
                 {240, 280, "x2", UIPalette::bar}};
    for (const auto& b : bands) {
        Image& band = UIFactory::Panel(track.gameObject(), b.text, b.color, false);
        band.raycastTarget = false;
        // The 200 steps of the scale share 700 units, 3.5 units each. The x4 band from 120 to 180
        // thus starts at 140 and is 210 wide, and the four widths 140, 210, 210 and 140 fill the
        // track.
        const float w = 700.0f / 200.0f;
        band.rectTransform().Place({0.0f, 0.5f}, {0.0f, 0.5f}, {(b.from - 80.0f) * w, 0.0f},
                                   {(b.to - b.from) * w, 90.0f});
        UIFactory::Label(band.gameObject(), "Label", b.text, 44.0f, UIPalette::text, true).rectTransform().Stretch();
    }
    Image& cursor = UIFactory::Panel(track.gameObject(), "Cursor", UIPalette::text, false);
    cursor.raycastTarget = false;
    cursor.rectTransform().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {14.0f, 120.0f});
    adBoosterMinigame->cursor = &cursor.rectTransform();
    adBoosterMinigame->track = &track;
    adBoosterMinigame->multiplerText =
        &UIFactory::Label(booster.gameObject(), "Coins", "", 64.0f, UIPalette::gold, true);
    adBoosterMinigame->multiplerText->rectTransform().Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -150.0f},
                                                            {700.0f, 80.0f});
    rewardButton = &UIFactory::TextButton(booster.gameObject(), "Button Reward",
                                          LocalizationManager::GetLocalizedValue("Claim", "Claim"), {420.0f, 130.0f},
                                          UIPalette::green, [this] {
                                              // Stopping lands the cursor; its band is what the video pays.
                                              if (adBoosterMinigame) adBoosterMinigame->StopBooster();
                                              SetMultipler();
                                              RewardButtonTapped();
                                          });
    rewardButton->rectTransform().Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 30.0f}, {420.0f, 130.0f});
    // Stays hidden until ShowBosterMinigame swaps it in for the rows.
    booster.gameObject().SetActive(false);
}

void LevelCompleteView::BuildButtons(GameObject& panel) {
    RectTransform& column = UIFactory::Node(panel, "Buttons");
    // The height is 150 + 120 + 30 = 300: Continue hangs from the top, Cave stands on the bottom,
    // and the 30 units are the gap between them.
    column.Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 50.0f}, {kContinue.x, kContinue.y + kCave.y + 30.0f});
    continueButton = &UIFactory::TextButton(column.gameObject(), "Button Next",
                                            LocalizationManager::GetLocalizedValue("Continue", "Continue"), kContinue,
                                            UIPalette::button, [this] { ContinueButtonTapped(); });
    continueButtonLabel = UIFactory::LabelOf(*continueButton);
    continueButton->rectTransform().Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, kContinue);
    caveButton = &UIFactory::TextButton(column.gameObject(), "Button Cave",
                                        LocalizationManager::GetLocalizedValue("Cave", "My cave"), kCave,
                                        UIPalette::buttonDark, [this] { CaveButtonTapped(); });
    if (Text* caption = UIFactory::LabelOf(*caveButton)) caption->color = UIPalette::text;
    caveButton->rectTransform().Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, kCave);
    // The padlock has its own tap, which explains what opens the cave instead of going there. It
    // is shown only by CaveButtonSetup.
    caveButtonLockIcon = &LockBadge::Make(caveButton->gameObject(), "CaveLock", 96.0f, [this] { ShowCaveToast(); });
    Image& badge = UIFactory::Panel(caveButton->gameObject(), "FurnitureBadge", UIPalette::red);
    badge.sprite = UISprites::Circle();
    badge.type = Image::Type::Simple;
    badge.raycastTarget = false;
    badge.rectTransform().Place({1.0f, 1.0f}, {0.5f, 0.5f}, {-10.0f, -10.0f}, {44.0f, 44.0f});
    furnitureAvailableForPurchaseIndicator = &badge.gameObject();
    furnitureAvailableForPurchaseIndicator->SetActive(false);
}

bool LevelCompleteView::IsPlain(const Button& button) {
    const auto* face = button.gameObject().GetComponent<Image>();
    // A button without an image has no grey look, so only its interactable state counts.
    return button.interactable() && (!face || !face->greyscale);
}

void LevelCompleteView::Show(int level_id, bool firstTime) {
    // Raised before anything is reset, so a video or coin callback of an earlier showing no longer
    // matches.
    ++showing_;
    tapHandled_ = false;
    boosterPaid_ = false;
    levelFinishedEventTriggered = false;
    level.reset();
    SetText(starsLabel, "0");
    SetText(coinsLabel, "0");
    multiplier_ = 0;
    didPlayAdBooster = false;
    isFirstTime = firstTime;
    // PayStars sets this only when the payment succeeds, so the amount of the last showing has to
    // be cleared here.
    starsPaid = 0;

    if (GameView* game = GameView::instance) {
        if (game->skipButton) game->skipButton->Hide();
        game->Hide();
    }
    LocalDB* db = Db();
    PlayerData* player = Player();
    // Without a database the level and stage stay empty, and the steps below skip what depends on
    // them.
    level = db ? db->GetLevelForID(level_id) : std::nullopt;
    stage_ = db && level ? db->GetStageForID(level->stage_id) : std::nullopt;
    const auto analytics = db ? db->GetLevelAnalyticsInfo(level_id) : std::nullopt;
    SetText(levelLabel, db ? db->GetNameOfLevel(level_id) : std::string());

    // Both buttons start grey; SetUpButtons or ButtonTimer gives the colour back.
    Grey(caveButton, true);
    Grey(continueButton, true);
    SetShown(caveButtonLockIcon, false);

    // A level tried from the editor leaves out progress, analytics, the ad count and the choice of
    // the way on, and its Continue button is hidden.
    const bool testPlay = EditState::current.levelEditorEnabled;
    if (!testPlay) {
        if (GameView::instance && GameView::instance->stageProgress)
            GameView::instance->stageProgress->LevelDone(isFirstTime);
        if (firstTime && analytics && Hub())
            Hub()->LevelReached(analytics->unique_level_number, analytics->stage_number,
                                analytics->level_number_in_stage);
        GJAdsManager::Instance().CheckAdFirstCount();
        // Neither button takes a tap until the button setup or the timer enables it.
        if (continueButton) continueButton->setInteractable(false);
        if (caveButton) caveButton->setInteractable(false);
        if (rewardButton) rewardButton->setInteractable(true);
        // Cleared before DecideTheWayOn, which sets it when a first win finishes the stage. In the
        // other order that result would be lost.
        unlockStage = false;
        reward = player ? player->collectedValue : 0;
        if (db) DecideTheWayOn(*db, player, level_id);
    }
    if (db && firstTime && !db->IsLastLeveOfCurrentStage(level_id)) {
        // The last level of a stage unlocks nothing at this point. The check below also passes
        // over an answer with no level or with the level just won.
        const int next = db->FindNextLevelInfo(level_id, false).level_id;
        if (next > 0 && next != level_id) db->UnlockLevel(next, true);
    }
    if (testPlay && continueButton) continueButton->gameObject().SetActive(false);
    // Read before PayStars changes the balance: with 10 stars and a reward of 3 the counter starts
    // at 10 and climbs to 13.
    const int starsBefore = player ? player->Stars() : 0;
    if (db && firstTime) PayStars(*db, level_id);

    // The counter is used without a check from here on, so BuildWidgets must have run.
    SetShown(&coinsButton->gameObject(), true);
    // The previous showing may have ended with the booster up and the rows hidden, so both are put
    // back to the starting layout.
    SetShown(rewardButton ? &rewardButton->gameObject() : nullptr, false);
    SetShown(adBoosterMinigame ? &adBoosterMinigame->gameObject() : nullptr, false);
    SetShown(rewardView, true);
    SetShown(starRewards, true);
    SetShown(coinsView, true);
    ShowCoins();

    ViewScript::Show();
    // The stars were stored before the counter showed: it counts them in as they land.
    if (starsPaid > 0 && starsbutton) starsbutton->CountFrom(starsBefore);

    const bool firstStage = CurrentLevelInFirstStage();
    // In the first stage the timer waits zero seconds, so new players can go on at once.
    StartCoroutine(ButtonTimer(firstStage ? 0.0f : kButtonWait), "ButtonTimer");
    const int serial = showing_;
    // A callback outliving this showing, or the screen itself, is dropped.
    auto setUps = [self = engine::Ref<LevelCompleteView>(this), serial] {
        if (LevelCompleteView* view = self.get(); view && serial == view->showing_) view->SetUpButtons();
    };
    // Without coins there is no flight whose end could set up the buttons, so it is done directly.
    if (reward <= 0) {
        setUps();
    } else {
        const glm::vec2 from = coinsIcon ? coinsIcon->CanvasRect().center() : glm::vec2(0.0f);
        // When stars are paid as well, the coins start a second later so the two flights do not
        // begin together.
        const float delay = starsPaid > 0 ? 1.0f : 0.0f;
        if (firstStage) {
            // The first stage does not wait for the coins; otherwise the setup is handed to
            // AddCoins as its last callback.
            setUps();
            coinsButton->AddCoins(from, reward, kFlownIcons, delay);
        } else {
            coinsButton->AddCoins(from, reward, kFlownIcons, delay, nullptr, setUps);
        }
    }
    if (starsPaid > 0 && starsbutton && starsIcon) starsbutton->AddStars(starsIcon->CanvasRect().center(), kFlownIcons);
    SetShown(furnitureAvailableForPurchaseIndicator, false);
    if (firstTime) TaskTracker::Report(TaskTypeEnum::CompleteLevels, 1);
    if (Hub()) Hub()->ScreenViewed("level_complete");
}

void LevelCompleteView::DecideTheWayOn(LocalDB& db, PlayerData* player, int level_id) {
    const NextLevelInfo next = db.FindNextLevelInfo(level_id, false);
    // An unknown stage gives picker 0, which matches neither picker id below.
    const int picker = stage_ ? db.GetPickerIDforStageID(stage_->id) : 0;
    if (picker == kMainPicker) db.Preferences().SetInt(PlayerPrefKeys::LEVEL_ID_KEY, next.level_id);
    const std::string caption = LocalizationManager::GetLocalizedValue("Continue", "Continue");
    // A lookup that returns the level just won does not count as a next level, so it is treated
    // like the end of the stage.
    const bool sameStage = level && next.level_id != level_id && next.stage_id == level->stage_id;
    if (sameStage || isFirstTime) {
        SetText(continueButtonLabel, caption);
        if (continueButton) continueButton->gameObject().SetActive(true);
        if (!sameStage) {
            // A first win with no further level in the stage finishes it. Continue then leads
            // through the stage picker rather than straight into a level.
            unlockStage = true;
            if (level) StageCompleteStep(db, level->stage_id);
        }
        return;
    }
    // A replay that ends the stage goes back to its picker.
    if (player && picker == kInsanePicker)
        player->recent_insane_level_id = next.level_id;
    else if (player && !db.IsStageLocked(next.stage_id))
        player->level_id = next.level_id;
    // The pickers are not screens of their own yet: Continue stays the way on.
    SetText(continueButtonLabel, caption);
}

void LevelCompleteView::StageCompleteStep(LocalDB& db, int stage_id) {
    // The reported index is one higher than the database's: index 0 goes out as 1.
    const int index = db.GetStageIndex(stage_id) + 1;
    Logger::Log("Stage complete Event :: Stage id " + std::to_string(stage_id) +
                " :: Stage index : " + std::to_string(index));
    if (Hub()) Hub()->StageComplete(index);
    TaskTracker::Report(TaskTypeEnum::CompleteMine, 1);
}

void LevelCompleteView::PayStars(LocalDB& db, int level_id) {
    const int stars = RemoteInt("lvl_finish_star_rewards");
    // A configured value below 1 switches the reward off. If the balance cannot be updated,
    // starsPaid stays 0, and with it the label, the flight and the events are left out.
    if (stars < 1 || !db.UpdateStarBalance(stars)) return;
    starsPaid = stars;
    SetText(starsLabel, "+" + std::to_string(stars));
    if (!Hub()) return;
    Hub()->LevelCompletedWonStars(level_id, stars);
    const int stageId = level ? level->stage_id : 0;
    Hub()->OnRewardClaimedEvent(RewardVO(RewardTypeEnum::Stars, stars), "Level Complete",
                                "Stage : " + std::to_string(db.GetStageNumber(stageId)) +
                                    " Level : " + std::to_string(db.GetLevelNumber(level_id, stageId)));
}

void LevelCompleteView::ShowCoins() {
    // With nothing collected there is nothing to multiply, so the booster is not scheduled either.
    if (reward <= 0) {
        SetText(coinsLabel, "0");
        SetShown(multiplierBadge, false);
        return;
    }
    if (GameView::instance && GameView::instance->skipButton) GameView::instance->skipButton->Hide();
    SetText(rewardTitle, LocalizationManager::GetLocalizedValue("COLLECTED", "COLLECTED"));
    SetText(coinsLabel, "+" + std::to_string(reward));
    SetShown(multiplierBadge, false);
    // The booster is offered only if a video is ready at this moment. It is scheduled by name,
    // which lets Hide cancel it.
    if (Glimmerjay::IsRewardedVideoAvailable())
        Invoke("ShowBosterMinigame", kBoosterDelay, [this] { ShowBosterMinigame(); });
    // The badge shows the multiplier the cursor stands on.
    multiplier_ = adBoosterMinigame ? adBoosterMinigame->multipler : 0;
    SetText(multiplierLabel, std::to_string(multiplier_) + "*");
    SetShown(multiplierBadge, true);
}

bool LevelCompleteView::CurrentLevelInFirstStage() const {
    LocalDB* db = Db();
    const PlayerData* player = Player();
    // Without a database or a first stage the answer is yes, which spares the player the button
    // wait. A missing player alone gives no.
    if (!db) return true;
    const auto first = db->GetStageByNumber(1);
    if (!first) return true;
    // Judged by the player's current level, which DecideTheWayOn may just have moved, and not by
    // the level that was won.
    return player && db->GetStageIDforLevel(player->level_id) == first->id;
}

void LevelCompleteView::SetUpButtons() {
    // Continue comes first: its setup can move the tutorial to another step, and CaveButtonSetup
    // then reads the new state.
    NextLevelButtonSetup();
    CaveButtonSetup();
}

void LevelCompleteView::NextLevelButtonSetup() {
    LocalDB* db = Db();
    const PlayerData* player = Player();
    const int current = player ? player->level_id : 0;
    const NextLevelInfo next = db ? db->FindNextLockedLevelInfo(current, false) : NextLevelInfo();
    const int currentStage = db ? db->GetStageIDforLevel(current) : 0;
    // The tutorial's gate levels, as its sync derived them from the content.
    TutorialManager* tutorial = TutorialManager::instance;
    // The completion test has to stay in front: only when it fails is the tutorial pointer known
    // to be set. Continue is freed at once if the tutorial is over, no locked level is left, the
    // player is outside the stage of step 2, or the next locked level is the one that ends the
    // tutorial.
    if (TutorialComplete() || next.level_id <= 0 || currentStage != tutorial->DisplayFtueStep2StageId() ||
        next.level_id == tutorial->FtueEndOnLevel()) {
        MakePlain(continueButton);
        // During the tutorial the step is also brought into line: the level that starts step 3
        // selects step 3, any other selects step 2.
        if (!TutorialComplete())
            tutorial->ForceUpdateFtueLevelTo(current == tutorial->StartFtueStep3() ? FtueStepsEnum::Step3
                                                                                   : FtueStepsEnum::Step2);
        return;
    }
    // A highlight makes sense only while this screen is up and the stage picker does not show. Its
    // tap moves the tutorial to step 2.
    if (StepComplete(FtueStepsEnum::Step1) && container->activeSelf() && !PickerShows()) {
        MakePlain(continueButton);
        HighlightForTutorial(*continueButton, [] {
            if (TutorialManager::instance) TutorialManager::instance->ForceUpdateFtueLevelTo(FtueStepsEnum::Step2);
        });
    }
    // Otherwise the button timer enables Continue.
}

bool LevelCompleteView::PickerShows() {
    return StageView::instance && StageView::instance->container && StageView::instance->container->activeSelf();
}

// The button lifted above the tutorial's dim layer; its tap closes the
// highlight (and does what it always does), then it goes back in its place.
void LevelCompleteView::HighlightForTutorial(Button& button, std::function<void()> then) {
    TutorialManager* tutorial = TutorialManager::instance;
    if (!tutorial) return;
    GameObject* object = &button.gameObject();
    tutorial->ShowTutorial(
        object,
        [object, then = std::move(then)] {
            // The button returns to its place before the follow-up runs, as that may move the
            // tutorial on.
            if (TutorialManager::instance) TutorialManager::instance->ResetObjectFromTutorial(object);
            if (then) then();
        },
        &button, true);
    tutorial->MoveObjectToTutorial(object);
}

void LevelCompleteView::CaveButtonSetup() {
    LocalDB* db = Db();
    const PlayerData* player = Player();
    const int current = player ? player->level_id : 0;
    const NextLevelInfo next = db ? db->FindNextLockedLevelInfo(current, false) : NextLevelInfo();
    const int currentStage = db ? db->GetStageIDforLevel(current) : 0;
    // Three cases follow: with the tutorial over the cave is open; with step 2 done it is offered
    // under a highlight; before that it may carry a padlock.
    if (TutorialComplete()) {
        MakePlain(caveButton);
        return;
    }
    if (StepComplete(FtueStepsEnum::Step2)) {
        // The cave is highlighted only at a stage's end, when the next locked level belongs to
        // another stage. Otherwise the button keeps its present look.
        if (container->activeSelf() && !PickerShows() && next.level_id > 0 && currentStage != next.stage_id) {
            MakePlain(caveButton);
            HighlightForTutorial(*caveButton, {});
        }
        return;
    }
    // The instance is used unchecked because an unfinished tutorial implies that it exists. In the
    // stage of step 2 no padlock is shown.
    if (currentStage != TutorialManager::instance->DisplayFtueStep2StageId()) SetShown(caveButtonLockIcon, true);
}

engine::Routine LevelCompleteView::ButtonTimer(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // With the tutorial over the timer opens the cave and leaves Continue's colour to
    // NextLevelButtonSetup; during it only Continue gets its colour. Continue takes taps
    // afterwards in both cases, even if the coin flight has not reported back.
    if (TutorialComplete())
        MakePlain(caveButton);
    else
        Grey(continueButton, false);
    if (continueButton) continueButton->setInteractable(true);
}

void LevelCompleteView::ShowCaveToast() const {
    LocalDB* db = Db();
    const int level_id = TutorialManager::instance ? TutorialManager::instance->StartFtueStep3() : 0;
    // Names the stage that holds the first level of step 3, or stage 1 if that cannot be found.
    const int number = db && level_id > 0 ? db->GetStageNumber(db->GetStageIDforLevel(level_id)) : 1;
    std::string text = LocalizationManager::GetLocalizedValue("Unlock_CaveIcon", "Complete Mine {0}");
    // For stage 2 the fallback text becomes "Complete Mine 2". A translation without the
    // placeholder is shown unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(number));
    UIManager::ShowMessage(text, 2.0);
}

void LevelCompleteView::LevelFinishedEvent() {
    // Test plays and levels without a valid id are not reported. Because the view must be active,
    // the report has to come before Hide.
    if (!isActive || !level || level->id <= 0 || EditState::current.levelEditorEnabled || !Hub()) return;
    Hub()->LevelFinishedEvent(level->id, "win", didPlayAdBooster);
}

void LevelCompleteView::ReportContinue() {
    if (Hub()) {
        // The false marks the plain level reward; BoosterPayout sends its coins with true.
        Hub()->LevelCompletedWonCoins(reward, false);
        Hub()->LevelCompleted();
    }
    LevelFinishedEvent();
    // Tells OnDestroy that this win has been dealt with.
    levelFinishedEventTriggered = true;
}

bool LevelCompleteView::TakeTap(const char* button) {
    // Disabling the buttons is not enough on its own, since the timer and the video's callback
    // enable them again. The flag holds for the rest of the showing and covers both buttons, so
    // the win is reported and left once.
    if (tapHandled_) {
        Logger::Log(std::string(button) + " is already being handled; the tap is ignored");
        return false;
    }
    tapHandled_ = true;
    if (continueButton) continueButton->setInteractable(false);
    if (caveButton) caveButton->setInteractable(false);
    ReportContinue();
    return true;
}

void LevelCompleteView::ContinueButtonTapped() {
    if (!TakeTap("Continue")) return;
    LocalDB* db = Db();
    PlayerData* player = Player();
    // Applies while the task system is switched on remotely but not yet unlocked for this player.
    if (db && player && RemoteInt("activate_task_system") == 1 && !player->IsTaskSystemUnlocked()) {
        const auto gate = db->GetLevelStats(3, 5);
        // The gate level counts when it was solved or when some time was spent on it.
        if (gate && (gate->solved == 1 || gate->time_spent > 0)) {
            if (MainView::instance) MainView::instance->dontDisplayTaskUnlockPopup = false;
            // The remote switch decides between opening the menu and going straight on to the next
            // level.
            if (RemoteInt("activate_ftue_3") == 1) {
                UIManager::StateDidChange(GameState::mainView, false);
                return;
            }
            UIManager::NextLevelTapped();
            return;
        }
    }
    if (unlockStage) {
        // The menu passes under the picker without its task-unlock popup.
        if (MainView::instance) MainView::instance->dontDisplayTaskUnlockPopup = true;
        // Hidden before the states change, so this screen does not stay above the menu or the
        // picker.
        Hide();
        UIManager::StateDidChange(GameState::mainView, false);
        if (MainView::instance) {
            MainView::instance->Hide();
            MainView::instance->dontDisplayTaskUnlockPopup = true;
        }
        UIManager::StateDidChange(GameState::stageView, false);
        // Must start after Hide, which stops all coroutines of this view.
        StartCoroutine(ScrollToNextStage(), "ScrollToNextStage");
        return;
    }
    UIManager::NextLevelTapped();
}

engine::Routine LevelCompleteView::ScrollToNextStage() {
    // The scroll waits until the stage view is the current state, so it acts on the picker that is
    // showing.
    co_await engine::WaitUntil{[] { return UIManager::state == GameState::stageView; }};
    LocalDB* db = Db();
    const PlayerData* player = Player();
    if (db && player) StageView::ScrollLockedStage(db->FindNextLockedLevelInfo(player->next_level_id, false).stage_id);
}

void LevelCompleteView::CaveButtonTapped() {
    // Reports the win while the view is still active; the Hide below would be too early for it.
    if (!TakeTap("Cave")) return;
    Hide();
    // The caves are shown behind the main menu.
    UIManager::StateDidChange(GameState::mainView, false);
}

void LevelCompleteView::SetMultipler() {
    // Without a minigame the last multiplier is kept.
    if (adBoosterMinigame) multiplier_ = adBoosterMinigame->multipler;
}

void LevelCompleteView::ShowBosterMinigame() {
    SetShown(coinsView, false);
    SetShown(starRewards, false);
    if (!adBoosterMinigame) return;
    adBoosterMinigame->gameObject().SetActive(true);
    SetShown(rewardButton ? &rewardButton->gameObject() : nullptr, true);
    // Lets Hide see that a booster is running and may have to be ended as skipped.
    isActiveFortuneWheel = true;
    adBoosterMinigame->StartBooster();
    // Gives the minigame the same base amount that is multiplied at the payout.
    adBoosterMinigame->GetCoins(Player() ? Player()->collectedValue : 0);
}

void LevelCompleteView::RewardButtonTapped() {
    // Both buttons are blocked while the video plays; its callback enables them again.
    if (rewardButton) rewardButton->setInteractable(false);
    if (continueButton) continueButton->setInteractable(false);
    GJAdsManager::Instance().currentAdSource = "double_reward";
    // Set by the tap and not by the video's success; LevelFinishedEvent passes it on.
    didPlayAdBooster = true;
    // Together with the weak reference this drops a video result that arrives after the screen was
    // shown again or destroyed.
    const int serial = showing_;
    Glimmerjay::ShowRewardedVideo(
        [self = engine::Ref<LevelCompleteView>(this), serial](bool success) {
            if (LevelCompleteView* view = self.get(); view && serial == view->showing_)
                view->RewardedVideoToUnlockStageCompleted(success);
        },
        "double_reward", std::string(GameGlobals::REWARDED_END_OF_LEVEL_MINIGAME_BUTTON));
}

void LevelCompleteView::RewardedVideoToUnlockStageCompleted(bool success) {
    Logger::Log(std::string("RewardedVideoToUnlockStageCompleted success:") + (success ? "True" : "False"));
    if (rewardButton) rewardButton->setInteractable(true);
    if (continueButton) continueButton->setInteractable(true);
    if (!success) {
        // A video that fails moves the player on as if Continue had been tapped. After a finished
        // stage the screen stays, and the player taps to go to the picker.
        if (!unlockStage) ContinueButtonTapped();
        return;
    }
    // A second success within the same showing pays nothing; Show clears the flag.
    if (boosterPaid_) return;
    boosterPaid_ = true;
    SetShown(coinsView, true);
    SetShown(starRewards, true);
    // The multiplier the cursor landed on is the one reported and paid.
    SetMultipler();
    // With 12 coins collected and the cursor on x3 the payout is 36. A missing player gives 0, and
    // nothing is stored.
    const int coins = (Player() ? Player()->collectedValue : 0) * multiplier_;
    if (Hub()) {
        Hub()->DidShowRewardedVideo("reward");
        Hub()->OnRewardClaimedEvent(RewardVO(RewardTypeEnum::Coins, coins), "Rewarded Video", "Hint Button");
    }
    SetShown(adBoosterMinigame ? &adBoosterMinigame->gameObject() : nullptr, false);
    isActiveFortuneWheel = false;
    // Stored at the claim; the count only shows it.
    if (LocalDB* db = Db(); db && coins > 0 && db->UpdateCoinBalance(coins))
        TaskTracker::Report(TaskTypeEnum::CollectCoins, coins);
    // By now the balance has been updated, so stopping this coroutine in Hide costs the player no
    // coins.
    StartCoroutine(BoosterPayout(coins), "Count_CR");
}

engine::Routine LevelCompleteView::BoosterPayout(int coins) {
    // The rows now show the booster's payout alone, which is why the stars go back to 0.
    SetText(coinsLabel, "+" + std::to_string(coins));
    SetText(starsLabel, "0");
    if (coins > 0 && coinsButton && coinsIcon)
        coinsButton->AddCoins(coinsIcon->CanvasRect().center(), coins, kFlownIcons, 0.0f);
    if (Hub()) Hub()->LevelCompletedWonCoins(coins, true);
    co_await engine::WaitForSeconds{kPayoutStep};
    co_await engine::WaitForSeconds{kPayoutStep};
}

void LevelCompleteView::Hide() {
    if (adBoosterMinigame) {
        // Leaving while the cursor still swings counts as skipping the booster; one that was
        // stopped by a tap does not.
        if (isActiveFortuneWheel && !adBoosterMinigame->stop) adBoosterMinigame->SkippedGame();
        adBoosterMinigame->gameObject().SetActive(false);
    }
    isActiveFortuneWheel = false;
    // A tap within the first two seconds leaves the booster pending, and it would otherwise open
    // on the hidden screen.
    CancelInvoke("ShowBosterMinigame");
    // Ends the button timer as well, which would otherwise enable the buttons after the screen has
    // gone.
    StopAllCoroutines();
    ViewScript::Hide();
}
