/*
 * Pins down when component hooks run and when destroyed objects disappear. Recorder components
 * append their hooks to one shared log, which tests clear between steps so that each check sees
 * the hooks of one step. Destroy hides an object at once but leaves its hooks and its removal to
 * the end of the frame, so many tests check once before and once after stepping a frame. Changes
 * made in the middle of a frame must neither skip nor repeat a hook for the objects that remain.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "EngineCoreFixture.h"
#include "support/TestSupport.h"

using engine::GameObject;
using engine::Ref;
using enginetest::EngineTest;
using enginetest::Host;
using enginetest::Recorder;
using ::testing::ElementsAre;

namespace {

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, HooksRunInEngineOrder) {
    GameObject* o = scene.CreateObject("o");
    o->AddComponent<Recorder>(log, "a");
    // Awake and OnEnable run inside AddComponent, while Start waits for the next frame.
    EXPECT_THAT(log, ElementsAre("a:Awake", "a:OnEnable"));
    log.clear();
    Frames(1); // one physics step is due in a 0.02 s frame
    EXPECT_THAT(log, ElementsAre("a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"));
    log.clear();
    scene.Destroy(o);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_THAT(log, ElementsAre("a:OnDisable", "a:OnDestroy"));
}

TEST_F(LifecycleTest, StartPrecedesTheFirstUpdateOfAComponentAddedMidFrame) {
    GameObject* o = scene.CreateObject("o");
    auto* first = o->AddComponent<Recorder>(log, "a");
    first->onUpdate = [&] {
        // Host serves as a marker: it is missing only during the first Update, so "b" is added
        // once although this callback runs every frame.
        if (!o->GetComponent<Host>()) o->AddComponent<Recorder>(log, "b");
        o->AddComponent<Host>();
    };
    Frames(2);
    // "b" sees no Update in the frame it was added; its Start comes before its first step.
    EXPECT_THAT(log, ElementsAre("a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "b:Awake",
                                 "b:OnEnable", "a:LateUpdate", "b:Start", "a:FixedUpdate", "b:FixedUpdate", "a:Update",
                                 "b:Update", "a:LateUpdate", "b:LateUpdate"));
}

TEST_F(LifecycleTest, SetActiveRunsHooksOnlyWhereEffectiveStateChanges) {
    GameObject* root = scene.CreateObject("root");
    GameObject* child = scene.CreateObject("child", root);
    GameObject* off = scene.CreateObject("off", root);
    root->AddComponent<Recorder>(log, "root");
    child->AddComponent<Recorder>(log, "child");
    off->AddComponent<Recorder>(log, "off");
    off->SetActive(false);
    auto* disabled = child->AddComponent<Recorder>(log, "disabled");
    // Like "off", this component is already inactive before the root changes, so it must get no
    // further hooks below.
    disabled->setEnabled(false);
    log.clear();

    root->SetActive(false);
    // Parents come before their children, and the two inactive components do not get a second
    // OnDisable.
    EXPECT_THAT(log, ElementsAre("root:OnDisable", "child:OnDisable"));
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched by its parent. That is why it returns with the root below,
    // while "off" does not.
    EXPECT_TRUE(child->activeSelf());
    log.clear();
    Frames(1);
    EXPECT_TRUE(log.empty());

    root->SetActive(true);
    EXPECT_THAT(log, ElementsAre("root:OnEnable", "child:OnEnable"));
    EXPECT_FALSE(off->activeInHierarchy());
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject* hidden = scene.CreateObject("hidden");
    hidden->SetActive(false);
    GameObject* o = scene.CreateObject("o");
    o->AddComponent<Recorder>(log, "o");
    log.clear();
    o->SetParent(hidden);
    // The hooks run within SetParent itself, with no frame needed in between.
    EXPECT_THAT(log, ElementsAre("o:OnDisable"));
    o->SetParent(nullptr);
    EXPECT_THAT(log, ElementsAre("o:OnDisable", "o:OnEnable"));
}

TEST_F(LifecycleTest, DestroyedObjectsReadAsGoneAtOnceAndAreFreedAtFrameEnd) {
    GameObject* root = scene.CreateObject("root");
    GameObject* child = scene.CreateObject("child", root);
    auto* comp = child->AddComponent<Recorder>(log, "c");
    Ref<GameObject> rootRef(root);
    Ref<GameObject> childRef(child);
    Ref<Recorder> compRef(comp);

    scene.Destroy(root);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    // Objects waiting to be freed are no longer counted, and lookups by name skip them.
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_EQ(scene.FindByName("child"), nullptr);
    EXPECT_EQ(log.back(), "c:OnEnable"); // nothing ran yet

    Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "c:OnDestroy"), 1);
    // The object was destroyed before its first frame, so it gets OnDestroy without ever having
    // been updated.
    EXPECT_EQ(std::count(log.begin(), log.end(), "c:Update"), 0);
    EXPECT_TRUE(scene.AllObjects().empty());
}

// Each component of the row destroys, adds or deactivates during Update.
TEST_F(LifecycleTest, ChangingTheWorldDuringUpdateIsSafe) {
    std::vector<GameObject*> row;
    std::vector<Recorder*> comps;
    for (int i = 0; i < 6; ++i) {
        row.push_back(scene.CreateObject("o" + std::to_string(i)));
        comps.push_back(row.back()->AddComponent<Recorder>(log, std::to_string(i)));
    }
    comps[0]->onUpdate = [&] { scene.Destroy(row[1]); };          // a later object
    comps[2]->onUpdate = [&] { scene.Destroy(row[2]); };          // itself
    comps[3]->onUpdate = [&] { scene.DestroyImmediate(row[4]); }; // immediately, mid-iteration
    comps[5]->onUpdate = [&] {
        scene.CreateObject("spawned")->AddComponent<Recorder>(log, "s");
        // Destroys the component alone, so its object o5 stays in the scene.
        scene.Destroy(comps[5]);
    };
    Frames(1);
    // Objects 1 and 4 are destroyed before their turn, and the spawned one must wait for the next
    // frame.
    EXPECT_EQ(std::count(log.begin(), log.end(), "1:Update"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "4:Update"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "s:Update"), 0);
    for (const char* gone : {"1:OnDestroy", "2:OnDestroy", "4:OnDestroy", "5:OnDestroy"})
        EXPECT_EQ(std::count(log.begin(), log.end(), gone), 1) << gone;
    // Six objects, less o1, o2 and o4, plus one spawned.
    EXPECT_EQ(scene.ObjectCount(), 4u); // o0, o3, o5 and the spawned one
}

TEST_F(LifecycleTest, OnDestroyMayDestroyMoreInTheSameDelivery) {
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    struct Chain : engine::Component {
        GameObject* next = nullptr;
        // Runs while destroyed objects are being delivered, so it adds to the list that is being
        // worked through.
        void OnDestroy() override {
            if (next) scene().Destroy(next);
        }
    };
    a->AddComponent<Chain>()->next = b;
    scene.Destroy(a);
    Frames(1);
    // One frame must clear both objects; a delivery that ignored new entries would leave b behind.
    EXPECT_TRUE(scene.AllObjects().empty());
}

TEST_F(LifecycleTest, FindFollowsPathsOfNames) {
    GameObject* root = scene.CreateObject("root");
    GameObject* a = scene.CreateObject("a", root);
    GameObject* b = scene.CreateObject("b", a);
    b->SetActive(false);
    EXPECT_EQ(root->Find("a"), a);
    EXPECT_EQ(root->Find("a/b"), b); // inactive children are found too
    EXPECT_EQ(root->Find("a/c"), nullptr);
    // Each name is looked for among direct children only, so a grandchild needs its full path.
    EXPECT_EQ(root->Find("b"), nullptr);
    EXPECT_EQ(root->Find(""), nullptr);
}

TEST_F(LifecycleTest, SetParentRefusesCycles) {
    testsupport::LogCapture logs;
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b", a);
    // An object under itself, and then under its own child, would make a loop that no walk up the
    // parents could leave. Both calls must leave the tree as it was and log one message each.
    b->SetParent(b);
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(logs.Count("descendant"), 2);
}

TEST_F(LifecycleTest, GetComponentSkipsDestroyedComponents) {
    GameObject* o = scene.CreateObject("o");
    auto* first = o->AddComponent<Host>();
    auto* second = o->AddComponent<Host>();
    scene.Destroy(first);
    // The lookup passes over the first Host at once, although it stays in the component list until
    // the frame ends.
    EXPECT_EQ(o->GetComponent<Host>(), second);
    Frames(1);
    EXPECT_EQ(o->components().size(), 1u);
}

} // namespace

namespace {

// Outside the frame loop, with callers still walking the object's components.
TEST_F(LifecycleTest, DestroyImmediateFromCallbacksIsSafe) {
    // Destroys its own object from a message handler, while BroadcastMessage is still walking that
    // object's components. The Recorder added after it makes sure that the walk has somewhere left
    // to go.
    struct SelfDestruct : engine::Component {
        void Awake() override {
            Answer("Boom", [this] { scene().DestroyImmediate(&gameObject()); });
        }
    };
    // Destroys its object from within AddComponent, before that call has returned.
    struct DiesAtBirth : engine::Component {
        void Awake() override { scene().DestroyImmediate(&gameObject()); }
    };
    GameObject* a = scene.CreateObject("a");
    a->AddComponent<SelfDestruct>();
    a->AddComponent<Recorder>(log, "a");
    Ref<GameObject> aRef(a);
    a->BroadcastMessage("Boom");
    // The reference reads as gone at once, but the memory must last until the walk has finished.
    EXPECT_FALSE(aRef);
    GameObject* b = scene.CreateObject("b");
    b->AddComponent<DiesAtBirth>();
    b->AddComponent<Recorder>(log, "b"); // added to a dying object: never enabled
    Frames(1);
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:OnDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:OnEnable"), 0);
}

} // namespace

// The frame passes and type lookups keep their lists between frames: each
// change made from outside frame code must still reach the next frame.
TEST_F(LifecycleTest, ChangesBetweenFramesReachTheNextPassAndLookup) {
    GameObject* parent = scene.CreateObject("parent");
    GameObject* child = scene.CreateObject("child", parent);
    auto* a = parent->AddComponent<Recorder>(log, "a");
    child->AddComponent<Recorder>(log, "b");
    GameObject* other = scene.CreateObject("other");
    Frames(1);
    // One change and the ids expected to update in the next frame, in order.
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> updated;
    };
    // The cases run in sequence and each starts from the state the last one left, so they cannot
    // be reordered or run alone.
    const std::vector<Case> cases = {
        {"disable a", [&] { a->setEnabled(false); }, {"b"}},
        {"enable a", [&] { a->setEnabled(true); }, {"a", "b"}},
        {"deactivate parent", [&] { parent->SetActive(false); }, {}},
        {"activate parent", [&] { parent->SetActive(true); }, {"a", "b"}},
        {"add c", [&] { other->AddComponent<Recorder>(log, "c"); }, {"a", "b", "c"}},
        {"move child under inactive",
         [&] {
             // Switching off `other` silences c, and moving the child under it silences b, so only
             // a is left. It also takes the child out of the parent that the last case destroys.
             other->SetActive(false);
             child->SetParent(other);
         },
         {"a"}},
        {"destroy parent", [&] { scene.Destroy(parent); }, {}},
    };
    for (const Case& c : cases) {
        c.apply();
        // Cleared after the change, so hooks run by the change itself are not mistaken for those
        // of the frame.
        log.clear();
        Frames(1);
        std::vector<std::string> updated;
        // Keeps the ids of the Update entries: "a:Update" loses its 7-character ending and leaves
        // "a". The size check comes first, because the subtraction would wrap around for a shorter
        // entry.
        for (const std::string& entry : log)
            if (entry.size() > 7 && entry.compare(entry.size() - 7, 7, ":Update") == 0)
                updated.push_back(entry.substr(0, entry.size() - 7));
        EXPECT_EQ(updated, c.updated) << c.change;
        std::vector<std::string> found;
        for (Recorder* r : scene.FindObjectsOfType<Recorder>())
            if (r->isActiveAndEnabled())
                found.push_back(r->name() == "parent" ? "a" : r->name() == "child" ? "b" : "c");
        // The same list must come from the type lookup, so a stale list in either the frame pass
        // or the lookup fails here.
        EXPECT_EQ(found, c.updated) << c.change;
        EXPECT_EQ(scene.FindObjectOfType<Recorder>() != nullptr, !c.updated.empty()) << c.change;
    }
}
