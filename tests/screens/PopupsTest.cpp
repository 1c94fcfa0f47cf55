/*
 * Runs the popups and the disabled button's tooltip on a live engine and touches them as a player
 * would. One fixture builds a canvas with an event system, the UI manager and five views; a second
 * adds a button with a tooltip to that canvas. Tests open a view through its own entry call, step
 * frames, tap widgets by object name and then read the views' public fields. Time passes only when
 * frames are run, so a popup gets a frame after opening before it is tapped. Some state is static
 * and outlives a fixture, such as the shop callback and the list of requested pages, and is
 * cleared by hand.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"
#include "platform/Preferences.h"
#include "platform/WebBrowser.h"
#include "screens/AlertView.h"
#include "screens/EnabledButton.h"
#include "screens/GameplayUpdatePopup.h"
#include "screens/NoCoinsPopup.h"
#include "screens/NotEnoughStarsPopup.h"
#include "screens/PopupView.h"
#include "screens/ToolTipScript.h"
#include "screens/UIManager.h"
#include "screens/UpdatePopup.h"
#include "store/meta/IRemoteValues.h"

namespace {

// Serves remote values from a map the test fills in. An absent key gives an empty string, so it
// looks the same as a key stored with no text.
class FakeRemote : public IRemoteValues {
public:
    std::string GetValue(std::string_view key) const override {
        // The map's default comparison takes only std::string, so the view is copied into one for
        // the lookup.
        const auto found = values.find(std::string(key));
        return found == values.end() ? std::string() : found->second;
    }
    std::map<std::string, std::string> values;
};

// The popups on a canvas of a 540 x 960 screen.
class Popups : public ::testing::Test {
protected:
    // Sixty frames make a second, so Frames(70) runs a little over 1.16 s.
    static constexpr float frame = 1.0f / 60.0f;

    Popups() {
        // Taps are given in these pixels, so the size is fixed before any widget is placed.
        engine.input().screenSize = {540.0f, 960.0f};
        canvas = engine.scene().CreateObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::UIEventSystem>();
        ui = canvas->AddComponent<UIManager>();
        // The manager gets a plain pointer to the fixture's preferences, which lets a test read
        // back what it stored.
        ui->preferences = &prefs;
        // The manager is handed a function that builds this popup under a given parent, not a
        // finished view like the five below.
        ui->gameInfoPopup = [](engine::GameObject& parent) { return GameplayUpdatePopup::Build(parent); };
        ui->gameUpdateLocalizationKeys = GameplayUpdatePopup::LocalizationKeys();
        popup = Add<PopupView>("PopupView");
        alert = Add<AlertView>("AlertView");
        noCoins = Add<NoCoinsPopup>("NoCoinsPopup");
        noStars = Add<NotEnoughStarsPopup>("NotEnoughStarsPopup");
        update = Add<UpdatePopup>("UpdatePopup");
        update->remote = &remote;
    }
    // The callback is static and may hold a lambda that refers to a local of the finished test;
    // left in place, a later test could call it.
    ~Popups() override { NoCoinsPopup::showShop = nullptr; }
    // Puts the view on a new child of the canvas and returns the component, so `canvas` must be
    // set before the first call.
    template <class View>
    View* Add(const char* name) {
        return engine.scene().CreateObject(name, canvas)->template AddComponent<View>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(frame);
    }
    // A tap on the shown widget of that name.
    void Tap(const std::string& name) {
        engine::GameObject* target = nullptr;
        // Several popups name their buttons alike, so widgets inside a hidden parent are passed
        // over. The loop doesn't stop at the first match: if two shown objects share the name, the
        // later one in the scene's list is tapped.
        for (engine::GameObject* o : engine.scene().AllObjects())
            if (o->name == name && o->activeInHierarchy()) target = o;
        // A fatal assertion leaves only this helper. The calling test carries on, without the tap,
        // to its own checks.
        ASSERT_NE(target, nullptr) << name;
        // Rows of buttons are laid out when the canvas is drawn or touched.
        target->GetComponent<engine::ui::RectTransform>()->canvas()->UpdateLayout();
        const glm::vec2 at = target->GetComponent<engine::ui::RectTransform>()->ScreenRect().center();
        // Press and release go into separate frames at the same point, so a tap costs two frames,
        // about 0.03 s of animation time. The list is emptied at the end so that later frames see
        // no finger.
        engine.input().SetTouches({{1, at, {0.0f, 0.0f}, engine::TouchPhase::Began}});
        engine.Frame(frame);
        engine.input().SetTouches({{1, at, {0.0f, 0.0f}, engine::TouchPhase::Ended}});
        engine.Frame(frame);
        engine.input().SetTouches({});
    }

    engine::Engine engine;
    platform::Preferences prefs;
    FakeRemote remote;
    engine::GameObject* canvas = nullptr;
    UIManager* ui = nullptr;
    PopupView* popup = nullptr;
    AlertView* alert = nullptr;
    NoCoinsPopup* noCoins = nullptr;
    NotEnoughStarsPopup* noStars = nullptr;
    UpdatePopup* update = nullptr;
};

// The decline label chooses the layout, and each callback must find the popup already closed.
TEST_F(Popups, AMessagePopupShowsOneOrTwoButtonsAndHidesBeforeItsAction) {
    struct Case {
        std::optional<std::string> decline;
        bool pair;
    };
    // Whether the optional holds a value decides, not the length of its text: nullopt gives the
    // single OK button, while an empty string still gives the accept and decline pair.
    for (const Case& c : {Case{std::nullopt, false}, Case{std::string(), true}, Case{std::string("No thanks"), true}}) {
        popup->Setup("Title", "Body", "Yes", c.decline, {}, {}, "", false);
        EXPECT_TRUE(popup->isActive);
        EXPECT_EQ(popup->okButton->activeSelf(), !c.pair);
        EXPECT_EQ(popup->acceptButton->activeSelf(), c.pair);
        EXPECT_EQ(popup->declineButton->activeSelf(), c.pair);
        // The optional may be read only for a pair, as the other case holds nothing.
        if (c.pair) EXPECT_EQ(popup->declineButtonLabel->text, *c.decline);
        // The same label goes to both the OK and the accept button, whichever of them is shown.
        EXPECT_EQ(popup->okButtonText->text, "Yes");
        EXPECT_EQ(popup->acceptButtonLabel->text, "Yes");
    }
    // Each callback notes whether the popup was still active when it ran. A list without the word
    // "shown" therefore proves that hiding came first.
    std::vector<std::string> calls;
    popup->Setup(
        "Title", "Body", "Yes", std::string("No"),
        [&] { calls.push_back(popup->isActive ? "accept shown" : "accept"); },
        [&] { calls.push_back(popup->isActive ? "decline shown" : "decline"); }, "", false);
    Frames(1);
    Tap("DeclineButton");
    // The popup's own stored callbacks are passed back in, so they must have survived the close
    // and must not be lost while Setup replaces them.
    popup->Setup("Title", "Body", "Yes", std::string("No"), popup->acceptAction, popup->declineAction, "", false);
    Frames(1);
    Tap("AcceptButton");
    EXPECT_EQ(calls, (std::vector<std::string>{"decline", "accept"}));
    EXPECT_FALSE(popup->isActive);
}

TEST_F(Popups, AnIllustrationKeepsItsProportionsAndOnlyPlainNamesAreLookedUp) {
    popup->Setup("T", "B", "OK", std::nullopt, {}, {}, "LevelMaker", false);
    EXPECT_TRUE(popup->illustrationImage->gameObject().activeSelf());
    // The x scale is width over height, 512 / 256 = 2, while y stays at 1.
    EXPECT_FLOAT_EQ(popup->illustrationImage->rectTransform().scale.x, 2.0f); // 512 x 256
    EXPECT_FLOAT_EQ(popup->illustrationImage->rectTransform().scale.y, 1.0f);
    // Kept for comparison: a refused name must neither replace this texture nor hide the image.
    const auto shown = popup->illustrationImage->sprite.texture;
    // An unknown or unsafe name leaves the picture as it was.
    for (const char* name :
         {"NoSuchPicture", "../LevelMaker", "Illustrations/Coins", "Coins.png", "Coins\n", "C oins"}) {
        // The names cover a missing picture, a path, an extension, a line break and a space.
        popup->Setup("T", "B", "OK", std::nullopt, {}, {}, name, false);
        EXPECT_EQ(popup->illustrationImage->sprite.texture, shown) << name;
        EXPECT_TRUE(popup->illustrationImage->gameObject().activeSelf()) << name;
    }
    popup->Setup("T", "B", "OK", std::nullopt, {}, {}, "Coins", false);
    EXPECT_NE(popup->illustrationImage->sprite.texture, shown);
    EXPECT_FLOAT_EQ(popup->illustrationImage->rectTransform().scale.x, 1.0f);
    // An empty name is not treated like a refused one: it hides the image.
    popup->Setup("T", "B", "OK", std::nullopt, {}, {}, "", false);
    EXPECT_FALSE(popup->illustrationImage->gameObject().activeSelf());
}

TEST_F(Popups, AnAnimatedPopupBouncesFromAQuarterToFullSizeInASecond) {
    popup->Setup("T", "B", "OK", std::nullopt, {}, {}, "", true);
    // Two frames are 1/30 s, so the scale must have barely left its start of 0.25.
    Frames(2);
    const float early = popup->scaleObject->scale.x;
    EXPECT_GE(early, 0.25f);
    EXPECT_LT(early, 0.6f);
    // 72 frames in all make 1.2 s, past the end of the one-second animation, where the scale must
    // be exactly 1.
    Frames(70);
    EXPECT_FLOAT_EQ(popup->scaleObject->scale.x, 1.0f);
}

// The order is the reverse of the message popup's: here the action still sees the view active, and
// the view closes after it.
TEST_F(Popups, AnAlertRunsItsActionBeforeItHidesAndHidesTheBanner) {
    int bannersHidden = 0;
    // Setup itself makes this call, as the count is already 1 before a frame has run.
    alert->hideBannerAd = [&] { ++bannersHidden; };
    bool shownDuringAction = false;
    alert->Setup("Title", "Body", "OK", std::nullopt, [&] { shownDuringAction = alert->isActive; }, {});
    EXPECT_FALSE(alert->cancelButton->activeSelf());
    EXPECT_EQ(bannersHidden, 1);
    Frames(1);
    Tap("OkButton");
    EXPECT_TRUE(shownDuringAction);
    EXPECT_FALSE(alert->isActive);
    // A cancel label brings back the button that the first Setup had hidden.
    int cancels = 0;
    alert->Setup("Title", "Body", "OK", std::string("Cancel"), {}, [&] { ++cancels; });
    EXPECT_TRUE(alert->cancelButton->activeSelf());
    Frames(1);
    Tap("CancelButton");
    EXPECT_EQ(cancels, 1);
}

// One row of the version table: the remote minimum, the app's own version, the remote mandatory
// flag as text, and whether the prompt is expected.
struct UpdateCase {
    const char* minimum;
    const char* app;
    const char* mandatory;
    bool shows;
};

class UpdatePrompt : public Popups, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdatePrompt, ShowsWhenTheAppIsOlderThanTheRemoteMinimum) {
    const UpdateCase& c = GetParam();
    remote.values = {{"minimum_android_version", c.minimum}, {"mandatory_update_android", c.mandatory}};
    update->appVersion = c.app;
    update->Initialize();
    EXPECT_EQ(update->isActive, c.shows);
    // The close button is checked only when the prompt is up; the flag "1" takes it away and "0"
    // leaves it.
    if (c.shows) EXPECT_EQ(update->buttonClose->activeSelf(), std::string(c.mandatory) != "1");
}

INSTANTIATE_TEST_SUITE_P(Versions, UpdatePrompt,
                         ::testing::Values(UpdateCase{"1.10", "1.9", "0", true}, UpdateCase{"1.9", "1.10", "0", false},
                                           UpdateCase{"1.2.0", "1.2", "0", true},
                                           UpdateCase{"1.2", "1.2.0", "0", false},
                                           UpdateCase{"1.2.3", "1.2.3", "0", false},
                                           UpdateCase{"2.0", "1.9.9.9", "1", true},
                                           UpdateCase{"1.x", "1.0", "0", false}, UpdateCase{"", "1.0", "0", false},
                                           UpdateCase{"9.0", "dev-build", "0", false}));

TEST_F(Popups, TheUpdatePromptShowsOnceARunAndAMandatoryOneCannotBeClosed) {
    remote.values = {{"minimum_android_version", "3.0"}, {"mandatory_update_android", "1"}};
    update->appVersion = "2.5";
    update->Initialize();
    ASSERT_TRUE(update->isActive);
    EXPECT_FALSE(update->buttonClose->activeSelf());
    // The list is static and may hold pages requested earlier, so it is emptied to make the count
    // below mean this one tap.
    platform::WebBrowser::requested.clear();
    Frames(1);
    Tap("UpdateButton");
    ASSERT_EQ(platform::WebBrowser::requested.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix check.
    EXPECT_EQ(platform::WebBrowser::requested[0].rfind("https://", 0), 0u);
    update->Hide();
    // The versions still call for an update, so the earlier showing alone must keep the prompt
    // closed.
    update->Initialize();
    EXPECT_FALSE(update->isActive);
}

TEST_F(Popups, TheShortBalancePopupsOpenOverTheScreenAndTheCoinsOneLeadsToTheShop) {
    int shops = 0;
    // Counts the calls, so that the OK button must both close the popup and lead to the shop
    // exactly once.
    NoCoinsPopup::showShop = [&] { ++shops; };
    EXPECT_TRUE(NoCoinsPopup::Open());
    EXPECT_TRUE(noCoins->isActive);
    Frames(1);
    Tap("OkButton");
    EXPECT_FALSE(noCoins->isActive);
    EXPECT_EQ(shops, 1);
    EXPECT_TRUE(NotEnoughStarsPopup::Open());
    Frames(1);
    Tap("CloseButton");
    EXPECT_FALSE(noStars->isActive);
    EXPECT_EQ(UIManager::state, GameState::loading) << "no screen change";
}

TEST_F(Popups, TheGameplayUpdatePopupFillsTitleAndShadowFromTheFirstKeyAndAnyButtonClosesIt) {
    UIManager::ShowGameplayUpdatePopup();
    ASSERT_NE(ui->popupInstance, nullptr);
    engine::GameObject* made = ui->popupInstance;
    UIManager::ShowGameplayUpdatePopup();
    EXPECT_EQ(ui->popupInstance, made) << "reused while it exists";
    const auto texts = made->GetComponentsInChildren<engine::ui::Text>(true);
    ASSERT_GE(texts.size(), 4u);
    // The title and its shadow are the first two texts found and share one string. Two empty
    // strings would match as well, hence the next check.
    EXPECT_EQ(texts[0]->text, texts[1]->text);
    EXPECT_FALSE(texts[0]->text.empty());
    EXPECT_NE(texts[2]->text, texts[1]->text);
    Frames(1);
    Tap("OkButton");
    // Closing clears the manager's pointer, so it doesn't refer to a popup that is gone.
    EXPECT_EQ(ui->popupInstance, nullptr);
}

TEST_F(Popups, TheLevelMakerOfferIsMadeAtMostThreeTimes) {
    int offers = 0;
    for (int i = 0; i < 5; ++i) {
        // Hiding first means that an active popup after the call was opened by that call. Five
        // calls then count three offers.
        popup->Hide();
        UIManager::AllLevelsSolved(40, true);
        offers += popup->isActive ? 1 : 0;
    }
    EXPECT_EQ(offers, 3);
    // The count is kept in the preferences rather than in the popup, and stops at the limit.
    EXPECT_EQ(prefs.GetInt("wizard_request", 0), 3);
}

// A disabled button with a tooltip, beside which the tooltip appears.
class Tooltips : public Popups {
protected:
    Tooltips() {
        engine::GameObject* object = engine.scene().CreateObject("Reward", canvas);
        object->AddComponent<engine::ui::RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 150.0f});
        image = object->AddComponent<engine::ui::Image>();
        auto* tap = object->AddComponent<engine::ui::Button>();
        button = object->AddComponent<EnabledButton>();
        // The engine's button merely reports the touch. EnabledButton::Click then decides between
        // raising clickEvent and showing the tooltip.
        tap->onClick.Subscribe([this] { button->Click(); });
        button->buttonImage = image;
        // No text exists under this key, so the tooltip must fall back to the English default
        // below.
        button->toolTipKey = "no.such.key";
        button->toolTipDefaultEnglish = "Watch the whole advert first";
        button->clickEvent.Subscribe([this] { ++clicks; });
    }
    // Counts by name without asking whether the object is active, so a second tooltip can't go
    // unnoticed by being hidden.
    int ToolTips() {
        int n = 0;
        for (engine::GameObject* o : engine.scene().AllObjects()) n += o->name == "ToolTip" ? 1 : 0;
        return n;
    }
    // Adding a half rounds to the nearest frame: 4.2 s gives 252 frames even if the product falls
    // just short of it.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    engine::ui::Image* image = nullptr;
    EnabledButton* button = nullptr;
    int clicks = 0;
};

TEST_F(Tooltips, ADisabledButtonShowsOneTooltipAtATimeInsteadOfItsAction) {
    button->setInteractable(false);
    EXPECT_EQ(image->color, button->disabledColor);
    Frames(1);
    Tap("Reward");
    // The tooltip from the first tap is still up, so this one must not add another.
    Tap("Reward");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ToolTips(), 1);
    ASSERT_NE(button->toolTip, nullptr);
    EXPECT_EQ(button->toolTip->label->text, "Watch the whole advert first");
    Seconds(4.2f); // three seconds shown, one fading
    EXPECT_EQ(ToolTips(), 0);
    // The button's pointer must be cleared along with the tooltip, or the next tap would find a
    // stale one.
    EXPECT_EQ(button->toolTip, nullptr);
    Tap("Reward");
    EXPECT_EQ(ToolTips(), 1);
    button->setInteractable(true);
    EXPECT_EQ(image->color, button->enabledColor);
    button->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Tooltips, TappingATooltipWaitsOneSecondMoreFromTheFadeReached) {
    button->setInteractable(false);
    button->Click();
    Frames(1);
    ToolTipScript* tip = button->toolTip;
    ASSERT_NE(tip, nullptr);
    // Three seconds of waiting and half of the one-second fade bring alpha to about 0.5.
    Seconds(3.5f);
    const float reached = tip->alpha;
    EXPECT_GT(reached, 0.3f);
    EXPECT_LT(reached, 0.7f);
    tip->Click();
    // Still inside the extra second that the tap bought, so alpha must hold where it was.
    Seconds(0.9f);
    EXPECT_NEAR(tip->alpha, reached, 0.02f) << "waiting again";
    // Now 1.2 s after the tap, the fade has gone on for about 0.2 s from the value it had reached.
    Seconds(0.3f);
    EXPECT_LT(tip->alpha, reached);
    Seconds(0.6f); // the rest of the fade
    // The tooltip may no longer exist here, so the button's pointer is read instead of `tip`.
    EXPECT_EQ(button->toolTip, nullptr);
}

} // namespace
