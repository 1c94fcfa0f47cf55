/*
 * Checks the coin, star and solution counters: how the label follows the balance, how sprites fly
 * in and call back, and how a warning shake ends. The fixture builds each counter inactive, wires
 * its data, label, target and sprites, sets the balances and only then activates it. A test
 * changes a balance, raises the matching event by hand, steps frames and reads the number back
 * from the label. The fly-in tests watch the pool of free sprites and count callbacks, which must
 * come once however the flight ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"
#include "screens/CoinsButton.h"
#include "screens/SolutionsWalletView.h"
#include "screens/StarsButton.h"
#include "screens/widgets/UIFactory.h"
#include "store/PlayerData.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The three counters on a canvas, over a player's data in memory.
class Counters : public ::testing::Test {
protected:
    Counters() {
        // The time scale is static, so a value left by another test would change how many frames a
        // count or flight takes.
        engine::Time::setTimeScale(1.0f);
        engine.input().screenSize = {540.0f, 960.0f};
        canvas = engine.scene().CreateObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        auto* root = canvas->GetComponent<engine::ui::RectTransform>();
        // Added only when the canvas has none yet, as the nodes below are laid out under it.
        if (!root) canvas->AddComponent<engine::ui::RectTransform>();
        flights = &UIFactory::Node(*canvas, "Flights", true);
        coins = &Make<CoinsButton>("Coins", {-200.0f, 800.0f});
        stars = &Make<StarsButton>("Stars", {200.0f, 800.0f});
        wallet = &Make<SolutionsWalletView>("Wallet", {0.0f, 800.0f});
        // Set while the counters are still inactive, so that they appear with these balances and
        // have no change to count through.
        player.SetCoins(100);
        player.SetStars(3);
        player.SetSolutions(2);
        for (BalanceCounter* c : std::initializer_list<BalanceCounter*>{coins, stars, wallet})
            c->gameObject().SetActive(true);
    }

    // Adds the counter to an inactive node, so its fields are filled before it is first enabled.
    // On an active node it would be enabled with no player data or label yet.
    template <class Counter>
    Counter& Make(const char* name, glm::vec2 at) {
        engine::ui::RectTransform& node = UIFactory::Node(*canvas, name);
        node.Place({0.5f, 0.5f}, at, {200.0f, 80.0f});
        node.gameObject().SetActive(false);
        engine::ui::Text& text = UIFactory::Label(node.gameObject(), "Label", "", 40.0f, glm::vec4(1.0f));
        auto* counter = node.gameObject().AddComponent<Counter>();
        counter->playerData = &player;
        counter->label = &text;
        // The counter's own node is the target, so sprites fly to the counter itself.
        counter->target = &node;
        counter->parentTransform = flights;
        // This is the pool's size: freeSprites() reads 3 when nothing is under way, and a larger
        // request flies three.
        counter->maxSprites = 3;
        counter->animatedSprite = [](engine::GameObject& parent) -> engine::GameObject& {
            return UIFactory::Panel(parent, "Sprite", glm::vec4(1.0f)).gameObject();
        };
        return *counter;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
    // Gives -1 when no text is found. A label that is not a number makes std::stoi throw, which
    // fails the test.
    int Label(const BalanceCounter& c) const {
        const auto* text = c.gameObject().GetComponentInChildren<engine::ui::Text>();
        return text ? std::stoi(text->text) : -1;
    }

    // The order matters. The player's data is built from the preferences, and the engine comes
    // after both, so the counters are destroyed while the data they point to still exists.
    platform::Preferences prefs;
    PlayerData player{prefs};
    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
    engine::ui::RectTransform* flights = nullptr;
    CoinsButton* coins = nullptr;
    StarsButton* stars = nullptr;
    SolutionsWalletView* wallet = nullptr;
};

} // namespace

TEST_F(Counters, ShowTheBalanceAtOnceWhenTheyAppear) {
    // No frame has run since the counters were activated, so the label is set on appearing and not
    // counted up.
    EXPECT_EQ(Label(*coins), 100);
    EXPECT_EQ(Label(*stars), 3);
    EXPECT_EQ(Label(*wallet), 2);
    // Hidden, a counter follows nothing; shown again it snaps to the balance.
    coins->gameObject().SetActive(false);
    player.SetCoins(250);
    player.ChangeCoins.Raise();
    coins->gameObject().SetActive(true);
    EXPECT_EQ(Label(*coins), 250);
    EXPECT_FALSE(coins->counting());
}

TEST_F(Counters, ACoinChangeOfOneCountsUpEasedWithoutLeavingItsRange) {
    player.SetCoins(101);
    player.ChangeCoins.Raise();
    std::vector<int> shown;
    // Seventy frames are about 1.17 s, enough for the count to end; the label is kept after each
    // one.
    for (int i = 0; i < 70; ++i) {
        engine.Frame(kFrame);
        shown.push_back(Label(*coins));
    }
    EXPECT_EQ(shown.front(), 100) << "the first frame shows the start";
    // The eased value passes 100.5 at about 0.206 s: frame 13 of 60 a second.
    EXPECT_EQ(shown[11], 100);
    // Entry 0 shows the start, so entry i stands for i/60 s: 11 is 0.183 s, before the crossing,
    // and 13 is 0.217 s, after it.
    EXPECT_EQ(shown[13], 101);
    // An easing that overshot, or a wrong rounding, would show a number other than these two.
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](int v) { return v == 100 || v == 101; }));
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.back(), 101);
    EXPECT_FALSE(coins->counting());
}

TEST_F(Counters, ASecondChangeRestartsFromTheValueOnDisplayAndEndsOnTheBalance) {
    struct Case {
        const char* name;
        BalanceCounter* counter;
        // Stores the balance and raises the event of that one counter, so the loop can treat all
        // three alike.
        std::function<void(int)> set;
        int first, second;
        int framesToEnd;
    };
    const Case cases[] = {
        {"coins", coins,
         [this](int v) {
             player.SetCoins(v);
             player.ChangeCoins.Raise();
         },
         200, 150, 70},
        {"stars", stars,
         [this](int v) {
             player.SetStars(v);
             player.ChangeStars.Raise();
         },
         13, 8, 130},
        {"wallet", wallet,
         [this](int v) {
             player.SetSolutions(v);
             player.UpdateSolutions.Raise();
         },
         12, 30, 70},
    };
    // Coins and stars turn back on the second change (200 to 150, 13 to 8), while the wallet goes
    // on upwards (12 to 30).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(c.first);
        // A third of a second in, the first count is still under way, so the label stands between
        // its ends.
        Frames(20);
        const int midway = Label(*c.counter);
        c.set(c.second);
        Frames(1);
        EXPECT_EQ(Label(*c.counter), midway) << "starts over from the value on display";
        // Stars are given 130 frames and the others 70 before the count must be over.
        Frames(c.framesToEnd);
        EXPECT_EQ(Label(*c.counter), c.second);
        EXPECT_FALSE(c.counter->counting());
    }
}

TEST_F(Counters, FlyInsLandAfterTheirTimesAndCallBackOnce) {
    player.SetCoins(130);
    player.ChangeCoins.Raise();
    struct Case {
        const char* name;
        int sprites;
        float delay;
        // Frames from the start until the last lands (waits included).
        int lastLandsBy;
    };
    // Coins wait for their target to show and a frame; three fly 0.2, 0.4 and
    // 0.6 s; the pool holds three, so five asked for fly three.
    const Case cases[] = {{"three", 3, 0.0f, 42}, {"more than the pool", 5, 0.0f, 42}, {"delayed", 2, 1.0f, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        coins->AddCoins({0.0f, 0.0f}, 30, c.sprites, c.delay, nullptr, [&calls] { ++calls; });
        Frames(2);
        // Also holds for the delayed case: its sprites leave the pool at the start, not when the
        // delay is over.
        EXPECT_LT(coins->freeSprites(), 3) << "under way";
        EXPECT_EQ(calls, 0);
        // The slowest of three sprites needs 0.6 s, or 36 frames. Two sprites after a delay of 1 s
        // need 60 + 24 = 84. The rest of each limit leaves room for the waits.
        Frames(c.lastLandsBy);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(coins->freeSprites(), 3) << "back in the pool";
        Frames(60);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(Counters, AFlyInCallsBackOnceWhenNothingCanFlyOrTheCounterGoes) {
    // No sprite free: the second call finds the pool taken by the first.
    int first = 0, second = 0;
    // Takes all three sprites within the call, before any frame has run, which leaves none for the
    // next call.
    wallet->AddSolutions({0.0f, 0.0f}, 3, 3, 0.0f, nullptr, [&first] { ++first; });
    wallet->AddSolutions({0.0f, 0.0f}, 1, 1, 0.0f, nullptr, [&second] { ++second; });
    EXPECT_EQ(second, 1) << "nothing flew, so nothing is awaited";
    Frames(60);
    EXPECT_EQ(first, 1);

    // Hidden while waiting for its target: the flights never start.
    int hidden = 0;
    coins->AddCoins({0.0f, 0.0f}, 10, 3, 0.0f, nullptr, [&hidden] { ++hidden; });
    // Hiding ends the wait, and the callback comes within this call, so a caller is not left
    // waiting.
    coins->gameObject().SetActive(false);
    EXPECT_EQ(hidden, 1);
    // Showing the counter again must neither start the dropped flights nor call back a second
    // time.
    coins->gameObject().SetActive(true);
    Frames(60);
    EXPECT_EQ(hidden, 1);

    // Destroyed with its sprites in the air.
    int destroyed = 0;
    coins->AddCoins({0.0f, 0.0f}, 10, 3, 0.0f, nullptr, [&destroyed] { ++destroyed; });
    // Five frames get past the waits but are fewer than the 12 the quickest flight takes.
    Frames(5);
    // The sprites' parent goes first, so the counter has to cope with sprites that vanished before
    // it did.
    engine.scene().Destroy(&flights->gameObject());
    engine.scene().Destroy(&coins->gameObject());
    Frames(2);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Counters, StarsFlyTheFirstAtOnceAndCountEachArrivalUpToTheBalance) {
    stars->CountFrom(1);
    // Three arrivals from 1 would count to 4, but the balance is 3, so the last one must not raise
    // the label.
    stars->AddStars({0.0f, 0.0f}, 3);
    Frames(2);
    EXPECT_EQ(Label(*stars), 1) << "waiting for its target and a frame";
    Frames(2);
    EXPECT_EQ(Label(*stars), 2) << "the first star takes no time";
    Frames(40);
    EXPECT_EQ(Label(*stars), 3) << "never past the balance";
    EXPECT_EQ(stars->freeSprites(), 3);
}

TEST_F(Counters, AWarningShakeEndsExactlyWhereItStarted) {
    auto* rect = coins->gameObject().GetComponent<engine::ui::RectTransform>();
    auto* text = coins->gameObject().GetComponentInChildren<engine::ui::Text>();
    Frames(1);
    // The resting place and colour are noted before the first warning, as both are compared
    // exactly later.
    const glm::vec2 at = rect->anchoredPosition;
    const glm::vec4 colour = text->color;
    player.WarnCoins.Raise();
    Frames(10);
    EXPECT_NE(rect->anchoredPosition, at);
    EXPECT_GT(text->color.r - text->color.g, 0.3f) << "flashes red";
    // This shake begins while the node is displaced. Taking that position as its resting place
    // would leave the counter off its mark at the end.
    player.WarnCoins.Raise(); // a second shake alongside the first
    // These 2.5 s outlast both shakes.
    Frames(150);
    EXPECT_EQ(rect->anchoredPosition, at);
    EXPECT_EQ(text->color, colour);
    // Cut short by hiding, too.
    player.WarnCoins.Raise();
    Frames(10);
    // No frame follows: hiding itself has to put position and colour back.
    coins->gameObject().SetActive(false);
    EXPECT_EQ(rect->anchoredPosition, at);
    EXPECT_EQ(text->color, colour);
}
