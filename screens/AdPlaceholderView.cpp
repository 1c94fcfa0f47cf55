/*
 * Polls the simulated ad network every frame and keeps a full-screen placeholder in step with it.
 * Update calls Open when an advert appears and Closed when it goes, and in between holds the
 * level's physics paused and rewrites the countdown. The close button asks the network to end the
 * advert and closes the view without waiting for the next poll. pausedLevel_ links these paths: it
 * records that the pause is this view's own, so only then is the level resumed.
 */
#include "screens/AdPlaceholderView.h"

#include <cmath>
#include <map>

#include "core/GameGlobals.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/services/simulated/SimulatedAdMediation.h"
#include "screens/LevelCommands.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"

namespace {

const std::string kRewarded(GameGlobals::rewardedAdUnitId);
const std::string kRewardedHQ(GameGlobals::highQualityrewardedAdUnitId);

} // namespace

void AdPlaceholderView::Awake() {
    // The first view to wake takes the slot and a later one leaves it alone; OnDestroy clears it
    // only for the view that holds it.
    if (!instance) instance = this;
    ViewScript::Awake();
}

void AdPlaceholderView::OnDestroy() {
    if (instance == this) instance = nullptr;
    // A scene that goes under an advert must not keep the next level still.
    if (pausedLevel_) LevelCommands::Run(LevelCommands::current.resumePhysics);
}

std::string AdPlaceholderView::RewardText(const std::string& placement) {
    // Built once, on the first call, and keyed by placement name.
    static const std::map<std::string, std::string, std::less<>> rewards = {
        {std::string(GameGlobals::REWARDED_SKIP_BUTTON), "Skip this level"},
        {std::string(GameGlobals::REWARDED_END_OF_LEVEL_MINIGAME_BUTTON), "Extra coins for this level"},
        {std::string(GameGlobals::REWARDED_BUTTON_HOME), "A free gift"},
        {std::string(GameGlobals::REWARDED_BUTTON_FURNITURE), "A piece of furniture"},
        {std::string(GameGlobals::TASK_REPLACE_BUTTON), "A new daily task"},
        {std::string(GameGlobals::GET_SOLUTIONS_BUTTON), "A free solution"},
        {std::string(GameGlobals::SHOP_SOLUTION_BUTTON), "A free solution"},
    };
    const auto found = rewards.find(placement);
    // A placement without an entry still gets a general line, so a new one works before it is
    // added here.
    return found == rewards.end() ? "Your reward" : found->second;
}

void AdPlaceholderView::BuildWidgets(engine::GameObject& into) {
    // Opaque and over everything: an advert owns the whole screen.
    engine::ui::Image& back = UIFactory::Panel(into, "AdScreen", {0.07f, 0.08f, 0.12f, 1.0f}, false);
    back.rectTransform().Stretch();
    engine::GameObject& safe = UIFactory::SafeArea(back.gameObject()).gameObject();
    heading = &UIFactory::Label(safe, "Heading", "Advertisement", 64.0f, UIPalette::text, true);
    heading->rectTransform().Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -60.0f}, {700.0f, 100.0f});
    engine::ui::Image& art = UIFactory::Panel(safe, "AdArt", {0.22f, 0.42f, 0.78f, 1.0f});
    art.raycastTarget = false;
    art.rectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 120.0f}, {840.0f, 620.0f});
    engine::ui::Text& artText =
        UIFactory::Label(art.gameObject(), "AdArtText", "Your advert here", 72.0f, UIPalette::text, true);
    artText.rectTransform().Stretch(40.0f, 40.0f, 40.0f, 40.0f);
    // Open writes to this label and Update to the countdown without a null check, so both must be
    // built before an advert opens.
    rewardLabel = &UIFactory::Label(safe, "Reward", "", 54.0f, UIPalette::gold, true);
    rewardLabel->wrap = true;
    rewardLabel->rectTransform().Place({0.5f, 0.5f}, {0.5f, 1.0f}, {0.0f, -230.0f}, {880.0f, 180.0f});
    countdown = &UIFactory::Label(safe, "Countdown", "", 48.0f, UIPalette::text);
    countdown->rectTransform().Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 120.0f}, {800.0f, 90.0f});
    engine::ui::Button& close = UIFactory::IconButton(safe, "AdCloseButton", "X", 120.0f, UIPalette::buttonDark,
                                                      [this] { CloseButtonTapped(); });
    close.rectTransform().Place({1.0f, 1.0f}, {1.0f, 1.0f}, {-30.0f, -40.0f}, {120.0f, 120.0f});
    if (engine::ui::Text* glyph = UIFactory::LabelOf(close)) glyph->color = UIPalette::text;
}

void AdPlaceholderView::Update() {
    if (!network) return;
    const auto& onScreen = network->OnScreen();
    if (onScreen && !isActive)
        Open(onScreen->adUnitId, onScreen->placement);
    else if (!onScreen && isActive)
        Closed();
    if (!isActive) return;
    // The level stands still under the advert, also when a level that opens
    // behind it resumes itself; one paused before stays paused after.
    if (!LevelCommands::Ask(LevelCommands::current.isPhysicsPaused, true)) {
        LevelCommands::Run(LevelCommands::current.pausePhysics);
        // Set only when the pause was made here; Closed and OnDestroy resume the level on the
        // strength of it.
        pausedLevel_ = true;
    }
    // Reads the same unscaled clock that CloseButtonTapped hands to the network. Rounding up makes
    // 4.2 seconds left read as "5 s", and 0 appears only once no time remains.
    const int seconds = static_cast<int>(std::ceil(network->SecondsLeft(engine::Time::unscaledTime())));
    countdown->text = (rewarded_ ? "Reward in " : "Closes in ") + std::to_string(seconds) + " s";
}

void AdPlaceholderView::Open(const std::string& unit, const std::string& placement) {
    // Either rewarded unit counts; any other unit gets the plain wording and the "Closes in"
    // countdown.
    rewarded_ = unit == kRewarded || unit == kRewardedHQ;
    rewardLabel->text =
        rewarded_ ? "Watch to the end to earn:\n" + RewardText(placement) : "The game goes on after this advert";
    // Each advert starts with no pause claimed; Update makes the claim after Open, once the view
    // is active.
    pausedLevel_ = false;
    Show();
}

void AdPlaceholderView::Closed() {
    Hide();
    if (pausedLevel_) LevelCommands::Run(LevelCommands::current.resumePhysics);
    // Cleared so that a later Closed or OnDestroy does not resume a level paused by something
    // else.
    pausedLevel_ = false;
}

void AdPlaceholderView::CloseButtonTapped() {
    if (network) network->Close(engine::Time::unscaledTime());
    // Asks again after Close: if the network still has an advert on screen the view stays up, and
    // with no network at all it simply closes.
    if (!network || !network->OnScreen()) Closed();
}
