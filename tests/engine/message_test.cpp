/*
 * Checks how named messages travel through a tree of game objects and what the sender gets back.
 * The fixture builds the tree and gives the objects listeners that append to one shared list; a
 * test then sends a message and compares that list, the returned count or the captured log. The
 * list is compared without regard to order, so delivery order shows up just where a handler
 * removes a later receiver.
 */
#include <gmock/gmock.h>

#include "EngineCoreFixture.h"
#include "support/TestSupport.h"

using enginetest::EngineTest;
using namespace engine;
using ::testing::UnorderedElementsAre;

namespace {

// Answers "Pause" (and "Playback" with an int) by noting its object's name.
class Listener : public Component {
public:
    explicit Listener(std::vector<std::string>& heard) : heard_(heard) {}
    std::function<void()> onPause;

protected:
    void Awake() override {
        Answer("Pause", [this] {
            heard_.push_back(name());
            if (onPause) onPause();
        });
        Answer("Playback", [this](const std::any& arg) {
            heard_.push_back(name() + "=" + std::to_string(std::any_cast<int>(arg)));
        });
    }

private:
    std::vector<std::string>& heard_;
};

class Deaf : public Component {};

// The tree is top > miners > a > b, with hidden > belowHidden also under miners, and sibling next
// to miners. Members are initialised in declaration order, so a parent must stay declared above
// its children.
class MessageTest : public EngineTest {
public:
    std::vector<std::string> heard;
    GameObject* top = scene.CreateObject("top");
    GameObject* miners = scene.CreateObject("miners", top);
    GameObject* a = scene.CreateObject("a", miners);
    GameObject* b = scene.CreateObject("b", a);
    GameObject* hidden = scene.CreateObject("hidden", miners);
    GameObject* below = scene.CreateObject("belowHidden", hidden);
    GameObject* sibling = scene.CreateObject("sibling", top);

    void SetUp() override {
        for (GameObject* o : {top, miners, a, b, hidden, below, sibling}) o->AddComponent<Listener>(heard);
        miners->AddComponent<Deaf>();
        // Switched off after the listeners are added, so the silence of hidden and belowHidden
        // comes from inactivity and not from a missing component.
        hidden->SetActive(false);
    }
};

TEST_F(MessageTest, BroadcastReachesAnsweringComponentsBelowOnly) {
    // Three answers: miners, a and b. Deaf sits on miners but adds nothing to the count.
    EXPECT_EQ(miners->BroadcastMessage("Pause"), 3);
    EXPECT_THAT(heard, UnorderedElementsAre("miners", "a", "b"));
}

TEST_F(MessageTest, DisabledComponentsStillReceive) {
    a->GetComponent<Listener>()->setEnabled(false);
    miners->BroadcastMessage("Pause");
    EXPECT_THAT(heard, UnorderedElementsAre("miners", "a", "b"));
}

TEST_F(MessageTest, TheArgumentReachesEveryHandler) {
    a->BroadcastMessage("Playback", 7);
    EXPECT_THAT(heard, UnorderedElementsAre("a=7", "b=7"));
}

TEST_F(MessageTest, SendMessageStaysOnTheObject) {
    EXPECT_EQ(a->SendMessage("Pause"), 1);
    EXPECT_THAT(heard, UnorderedElementsAre("a"));
}

TEST_F(MessageTest, RequireReceiverLogsUnansweredMessages) {
    testsupport::LogCapture logs;
    // Two of these three calls log: this one and the one on the inactive object. The middle call
    // has no receiver either but did not ask for one.
    EXPECT_EQ(miners->BroadcastMessage("Nobody", {}, SendMessageOptions::RequireReceiver), 0);
    EXPECT_EQ(miners->BroadcastMessage("Nobody"), 0);
    EXPECT_EQ(hidden->BroadcastMessage("Pause", {}, SendMessageOptions::RequireReceiver), 0);
    EXPECT_EQ(logs.Count("has no receiver"), 2);
    EXPECT_TRUE(logs.Contains("Nobody"));
    EXPECT_TRUE(heard.empty());
}

TEST_F(MessageTest, AHandlerMayDestroyObjectsStillToBeReached) {
    // b has a listener and would be reached after a, so its absence from the list shows that
    // destruction counts within the running broadcast.
    a->GetComponent<Listener>()->onPause = [&] { scene.Destroy(b); };
    miners->BroadcastMessage("Pause");
    EXPECT_THAT(heard, UnorderedElementsAre("miners", "a"));
    Frames(1);
    EXPECT_EQ(miners->Find("a/b"), nullptr);
}

} // namespace
