/*
 * Drives the two singleton bases through creation, reuse and destruction. A MonoSingleton is a
 * scene component: the first read looks for one in the scene, creates a named object if there is
 * none, and returns null once the live one has been destroyed. A BaseService is a plain object
 * handed out by reference, with a separate initialisation step. The singleton state is static per
 * type and outlives each test's engine, so a type used in one test must not be reused in another.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/BaseService.h"
#include "core/MonoSingleton.h"
#include "engine/Engine.h"
#include "support/TestSupport.h"

namespace {

using Patterns::Singleton::MonoSingleton;

// Each test has its own singleton type: the end of a singleton lasts for the
// rest of the process, as it does at application quit.
class CreatedTwice : public MonoSingleton<CreatedTwice> {};
class DestroyedOnce : public MonoSingleton<DestroyedOnce> {};
class WithDuplicate : public MonoSingleton<WithDuplicate> {};
class FromScene : public MonoSingleton<FromScene> {};
class TwoInScene : public MonoSingleton<TwoInScene> {};
class Survivor : public MonoSingleton<Survivor> {};

TEST(MonoSingletonTest, TwoReadsCreateOneNamedObject) {
    engine::Engine engine;
    // Capturing starts before the first read, since that read creates the object and logs it. The
    // count of 1 shows that the second read only returned the existing instance.
    testsupport::LogCapture log;
    CreatedTwice* first = CreatedTwice::Instance();
    CreatedTwice* second = CreatedTwice::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->gameObject().name, "(singleton) CreatedTwice");
    EXPECT_TRUE(first->gameObject().dontDestroyOnLoad());
    EXPECT_EQ(engine.scene().ObjectCount(), 1u);
    EXPECT_EQ(log.Count("[Singleton] An instance of CreatedTwice is needed in the scene, so '(singleton) CreatedTwice "
                        "(GameObject)' was created with DontDestroyOnLoad."),
              1);
}

TEST(MonoSingletonTest, DestroyedInstanceReadsAsNullWithAWarningEveryTime) {
    engine::Engine engine;
    DestroyedOnce* live = DestroyedOnce::Instance();
    ASSERT_NE(live, nullptr);
    engine.scene().DestroyImmediate(&live->gameObject());

    testsupport::LogCapture log;
    EXPECT_EQ(DestroyedOnce::Instance(), nullptr);
    EXPECT_EQ(DestroyedOnce::Instance(), nullptr);
    EXPECT_EQ(log.Count("[Singleton] Instance 'DestroyedOnce' already destroyed on application quit. Won't create "
                        "again - returning null."),
              2);
    // The null reads must not have left a new object in the scene.
    EXPECT_EQ(engine.scene().ObjectCount(), 0u);

    // Another type is not affected.
    EXPECT_NE(Survivor::Instance(), nullptr);
}

// The end of a singleton is tied to the live instance, not to its type: destroying a stray
// component of the same type must not make later reads return null.
TEST(MonoSingletonTest, DestroyingADuplicateKeepsTheLiveInstance) {
    engine::Engine engine;
    WithDuplicate* live = WithDuplicate::Instance();
    ASSERT_NE(live, nullptr);
    engine::GameObject* stray = engine.scene().CreateObject("stray");
    stray->AddComponent<WithDuplicate>();
    engine.scene().DestroyImmediate(stray);

    testsupport::LogCapture log;
    EXPECT_EQ(WithDuplicate::Instance(), live);
    EXPECT_FALSE(log.Contains("already destroyed"));
}

TEST(MonoSingletonTest, UsesTheComponentAlreadyInTheScene) {
    engine::Engine engine;
    engine::GameObject* object = engine.scene().CreateObject("Handlers");
    FromScene* placed = object->AddComponent<FromScene>();
    testsupport::LogCapture log;
    EXPECT_EQ(FromScene::Instance(), placed);
    EXPECT_TRUE(log.Contains("[Singleton] Using instance already created: Handlers"));
    // The count stays at the one object placed by hand, so the read adopted it instead of creating
    // another.
    EXPECT_EQ(engine.scene().ObjectCount(), 1u);
}

TEST(MonoSingletonTest, MoreThanOneInTheSceneIsLoggedAndOneIsUsed) {
    engine::Engine engine;
    TwoInScene* a = engine.scene().CreateObject("a")->AddComponent<TwoInScene>();
    TwoInScene* b = engine.scene().CreateObject("b")->AddComponent<TwoInScene>();
    testsupport::LogCapture log;
    TwoInScene* used = TwoInScene::Instance();
    // Either component is accepted, because the order in which the scene is searched is not part
    // of the contract.
    EXPECT_TRUE(used == a || used == b);
    EXPECT_TRUE(log.Contains("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                             "Reopening the scene might fix it."));
}

class Counter : public Patterns::Service::BaseService<Counter> {
    // The constructor is private so that nobody else can make a Counter; the base creates the
    // single instance and needs friendship to reach it.
    friend class Patterns::Singleton::BaseSingleton<Counter>;
    Counter() = default;

public:
    int initializations = 0;
    void Initialize() override {
        ++initializations;
        // The base call is what turns IsInitialized true. An override that left it out would run
        // its own setup and still report itself as uninitialised.
        BaseService::Initialize();
    }
};

TEST(BaseServiceTest, OneInstanceInitialisedOnDemand) {
    Counter& counter = Counter::Instance();
    EXPECT_EQ(&counter, &Counter::Instance());
    // Reading the instance does not initialise it; the caller has to do that, and the later read
    // sees the change because both are the same object.
    EXPECT_FALSE(counter.IsInitialized());
    counter.Initialize();
    EXPECT_TRUE(Counter::Instance().IsInitialized());
    EXPECT_EQ(counter.initializations, 1);
}

} // namespace
