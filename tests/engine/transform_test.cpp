/*
 * Checks the rotation conventions and the way a transform combines its local pose with those of
 * its parents. Angles are in degrees, and poses are compared with a small tolerance because the
 * trigonometry isn't exact in floats. The fixture tests build small hierarchies, set local or
 * world values and read back the other kind.
 */
#include <gtest/gtest.h>

#include "EngineCoreFixture.h"

using enginetest::EngineTest;
using namespace engine;

namespace {

// Checks the axes separately, so a failure shows which one is off.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(EulerTest, RoundTripsAndOrder) {
    // Euler angles aren't unique: (x, y, z) and (180 - x, y + 180, z + 180) are the same rotation.
    // These cases keep x outside 90 to 270 and all angles from 0 up to 360, so the conversion back
    // can return the same triple.
    const glm::vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {0, 0, 45}, {30, 200, 10}, {350, 15, 300}, {10, 270, 180}};
    for (const glm::vec3& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        ExpectNear(EulerFromQuaternion(QuaternionFromEuler(e)), e);
    }
    // z is applied first, y last.
    const glm::quat q = QuaternionFromEuler({0.0f, 90.0f, 90.0f});
    // The other order would give (0, 0, -1): y would turn x to -z, and z would leave that alone.
    ExpectNear(q * glm::vec3(1, 0, 0), {0, 1, 0}); // z turns x to y; y leaves y alone
    ExpectNear(QuaternionFromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    // Angles come back in the range from 0 to 360, so -90 is read as 270.
    ExpectNear(EulerFromQuaternion(QuaternionFromEuler({0, 0, -90})), {0, 0, 270});
}

TEST_F(EngineTest, WorldPoseComposesThroughParents) {
    GameObject* parent = scene.CreateObject("parent");
    parent->transform().setLocalPosition({10.0f, 0.0f, 0.0f});
    parent->transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    parent->transform().setLocalScale(glm::vec3(2.0f));
    GameObject* child = scene.CreateObject("child", parent);
    child->transform().setLocalPosition({1.0f, 0.0f, 0.0f});

    // The parent's scale, rotation and position apply in that order: (1, 0, 0) becomes (2, 0, 0),
    // then (0, 2, 0), then (10, 2, 0).
    ExpectNear(child->transform().position(), {10.0f, 2.0f, 0.0f});
    ExpectNear(child->transform().right(), {0.0f, 1.0f, 0.0f});
    ExpectNear(child->transform().lossyScale(), glm::vec3(2.0f));
    const glm::vec3 p{3.0f, -4.0f, 1.0f};
    ExpectNear(child->transform().InverseTransformPoint(child->transform().TransformPoint(p)), p);

    child->transform().setPosition({10.0f, 4.0f, 0.0f});
    // The same steps backwards: (10, 4, 0) less the parent's position is (0, 4, 0), turned back
    // (4, 0, 0), and halved (2, 0, 0).
    ExpectNear(child->transform().localPosition(), {2.0f, 0.0f, 0.0f});

    // Re-parenting keeps the world pose unless asked otherwise.
    child->SetParent(nullptr);
    ExpectNear(child->transform().position(), {10.0f, 4.0f, 0.0f});
    ExpectNear(child->transform().eulerAngles(), {0.0f, 0.0f, 90.0f});
    // Without a parent, the local scale has to take over the factor of 2.
    ExpectNear(child->transform().localScale(), glm::vec3(2.0f));
    child->SetParent(parent, false);
    // With false, the local values stay as they were and the world pose changes instead.
    ExpectNear(child->transform().localPosition(), {10.0f, 4.0f, 0.0f});
}

// After a 90 degree turn about z, the object's own x axis points along world y, so the move ends
// at (0, 1, 0). Rotate adds to the present rotation, giving 180.
TEST_F(EngineTest, TranslateAndRotateUseTheObjectsOwnAxes) {
    GameObject* o = scene.CreateObject("o");
    o->transform().setEulerAngles({0.0f, 0.0f, 90.0f});
    o->transform().Translate({1.0f, 0.0f, 0.0f});
    ExpectNear(o->transform().position(), {0.0f, 1.0f, 0.0f});
    o->transform().Rotate({0.0f, 0.0f, 90.0f});
    ExpectNear(o->transform().eulerAngles(), {0.0f, 0.0f, 180.0f});
}

} // namespace
