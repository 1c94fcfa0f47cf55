/*
 * Checks the lifetime of game objects: scene loading, delayed destruction, prefab creation and
 * engine shutdown, plus the parameter store of the Animator. Scenes and prefabs are registered as
 * functions that build objects, and a later load or instantiate by name runs them. Loading is
 * deferred, so the tests call LoadScene, run a frame and only then look at what survived. Recorder
 * components write their callbacks into a log as "name:event", which lets a test count OnDestroy
 * calls after the objects themselves are gone.
 */
#include <gmock/gmock.h>

#include "EngineCoreFixture.h"
#include "engine/Animator.h"
#include "engine/PrefabRegistry.h"
#include "engine/RoutineScheduler.h"
#include "support/TestSupport.h"

using enginetest::EngineTest;
using enginetest::Host;
using enginetest::Recorder;
using namespace engine;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

// Keeps the order of its input. Tests that don't depend on that order compare the result with
// UnorderedElementsAre.
std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> out;
    for (GameObject* o : objects) out.push_back(o->name);
    return out;
}

class SceneTest : public EngineTest {
public:
    // Registering builds nothing yet. A test sees "splash" or "level" only after loading the scene
    // and finishing a frame.
    void SetUp() override {
        scene.RegisterScene("Loader", [](Scene& s) { s.CreateObject("splash"); });
        scene.RegisterScene("Main", [](Scene& s) { s.CreateObject("level"); });
    }
};

// Loading "Main" must remove both "splash", which the first scene built, and "temp", which was
// added by hand. The child is never marked itself; it survives because its root is. Counting
// OnDestroy shows that "temp" was ended exactly once and the manager not at all.
TEST_F(SceneTest, LoadingKeepsOnlyDontDestroyOnLoadHierarchies) {
    scene.LoadScene("Loader");
    Frames(1);
    GameObject* manager = scene.CreateObject("manager");
    manager->AddComponent<Recorder>(log, "manager");
    scene.CreateObject("managerChild", manager);
    manager->DontDestroyOnLoad();
    GameObject* temp = scene.CreateObject("temp");
    temp->AddComponent<Recorder>(log, "temp");

    scene.LoadScene("Main");
    EXPECT_EQ(scene.activeSceneName(), "Loader"); // applied at the end of the frame
    Frames(1);
    EXPECT_EQ(scene.activeSceneName(), "Main");
    EXPECT_THAT(Names(scene.AllObjects()), UnorderedElementsAre("manager", "managerChild", "level"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "temp:OnDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "manager:OnDestroy"), 0);
}

// The mark applies to whole hierarchies, so a call on a child marks its root and logs a message
// about it.
TEST_F(SceneTest, DontDestroyOnLoadOnAChildKeepsItsRoot) {
    testsupport::LogCapture logs;
    GameObject* root = scene.CreateObject("root");
    scene.CreateObject("child", root)->DontDestroyOnLoad();
    EXPECT_TRUE(root->dontDestroyOnLoad());
    EXPECT_TRUE(logs.Contains("root objects"));
}

// The frame is needed because a load takes effect at the frame's end; without it, "keep" would
// survive whatever the name was.
TEST_F(SceneTest, UnknownSceneIsLoggedAndNothingIsDestroyed) {
    testsupport::LogCapture logs;
    scene.CreateObject("keep");
    scene.LoadScene("Nowhere");
    Frames(1);
    EXPECT_TRUE(logs.Contains("Nowhere"));
    EXPECT_THAT(Names(scene.AllObjects()), ElementsAre("keep"));
}

// With 0.02 s frames, 0.08 s have passed after four and the object still exists; the fifth reaches
// 0.1 s.
TEST_F(SceneTest, TimedDestroyWaitsForItsTime) {
    GameObject* o = scene.CreateObject("o");
    Ref<GameObject> ref(o);
    scene.Destroy(o, 0.1f);
    Frames(4);
    EXPECT_TRUE(ref);
    Frames(1);
    EXPECT_FALSE(ref);
}

// The given position is in world space. With the parent at x = 10, a world x of 12 becomes a local
// x of 2.
TEST_F(SceneTest, PrefabsInstantiateByNameAtAWorldPose) {
    struct Probe : Component {
        glm::vec3 seenAtAwake{0.0f};
        // Records the position during Awake. The test expects the final (12, 3, 0) here, so the
        // pose must be in place before Awake runs, even though the builder adds this component.
        void Awake() override { seenAtAwake = transform().position(); }
    };
    engine.prefabs().Register("Miner", [](GameObject& o) {
        o.AddComponent<Probe>();
        o.tag = "Player";
        // The builder receives only the object, so it reaches the scene through the current
        // engine, which here is the fixture's.
        engine::Engine::current().scene().CreateObject("body", &o);
    });
    GameObject* parent = scene.CreateObject("miners");
    parent->transform().setLocalPosition({10.0f, 0.0f, 0.0f});
    GameObject* miner =
        engine.prefabs().Instantiate("Miner", {12.0f, 3.0f, 0.0f}, QuaternionFromEuler({0, 0, 90}), parent);
    ASSERT_NE(miner, nullptr);
    EXPECT_EQ(miner->name, "Miner");
    EXPECT_EQ(miner->parent(), parent);
    EXPECT_EQ(miner->transform().localPosition(), glm::vec3(2.0f, 3.0f, 0.0f));
    EXPECT_EQ(miner->GetComponent<Probe>()->seenAtAwake, glm::vec3(12.0f, 3.0f, 0.0f));
    EXPECT_NE(miner->Find("body"), nullptr);
    EXPECT_TRUE(engine.prefabs().Has("Miner"));
}

// The object count shows that no half-built object stays behind when the name is unknown.
TEST_F(SceneTest, UnknownPrefabIsLoggedAndGivesNothing) {
    testsupport::LogCapture logs;
    EXPECT_EQ(engine.prefabs().Instantiate("Ghost"), nullptr);
    EXPECT_TRUE(logs.Contains("Ghost"));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

// The list is declared outside the block because entries are still added while the local engine is
// being destroyed. Counts of exactly one also rule out ending the child twice, once through its
// parent and once by itself.
TEST_F(SceneTest, EndingTheEngineRunsOnDestroyOfEveryObject) {
    std::vector<std::string> ended;
    {
        Engine local;
        GameObject* o = local.scene().CreateObject("o");
        o->AddComponent<Recorder>(ended, "o");
        local.scene().CreateObject("child", o)->AddComponent<Recorder>(ended, "child");
    }
    EXPECT_EQ(std::count(ended.begin(), ended.end(), "o:OnDestroy"), 1);
    EXPECT_EQ(std::count(ended.begin(), ended.end(), "child:OnDestroy"), 1);
}

// Reading a parameter that was never set gives 0 instead of failing. ConsumeTrigger reports a
// trigger and clears it in one call, so the second call returns false; ResetTrigger clears one
// without reporting it.
TEST_F(EngineTest, AnimatorKeepsParametersAndConsumesTriggersOnce) {
    auto* anim = scene.CreateObject("a")->AddComponent<Animator>();
    anim->SetFloat("Speed", 2.0f);
    anim->SetBool("isClimbing", true);
    anim->SetInteger("pose", 3);
    anim->SetTrigger("startWinning");
    anim->Play("Walk");
    EXPECT_EQ(anim->GetFloat("Speed"), 2.0f);
    EXPECT_TRUE(anim->GetBool("isClimbing"));
    EXPECT_EQ(anim->GetInteger("pose"), 3);
    EXPECT_EQ(anim->GetFloat("missing"), 0.0f);
    EXPECT_TRUE(anim->ConsumeTrigger("startWinning"));
    EXPECT_FALSE(anim->ConsumeTrigger("startWinning"));
    anim->SetTrigger("endWinning");
    anim->ResetTrigger("endWinning");
    EXPECT_FALSE(anim->IsTriggerSet("endWinning"));
    EXPECT_EQ(anim->currentState(), "Walk");
}

} // namespace
