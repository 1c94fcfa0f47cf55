#pragma once
#include <box2d/b2_math.h>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class Physics2D;
class Rigidbody2D;

// Base of the joints. A joint sits on an object with a Rigidbody2D and ties
// it to `connectedBody`, or to the world when that is null. Anchors are in
// the local space of their body (the connected anchor is a world point when
// there is no connected body); with autoConfigureConnectedAnchor the
// connected anchor is placed where the anchor is when the joint is made.
// The joint is (re)made before a step whenever one of its bodies was made
// anew, and goes with either body.
class Joint2D : public Component {
public:
    ~Joint2D() override;

    Rigidbody2D* connectedBody() const { return connected_.get(); }
    void setConnectedBody(Rigidbody2D* body);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool enable);
    glm::vec2 anchor() const { return anchor_; }
    void setAnchor(glm::vec2 anchor);
    glm::vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(glm::vec2 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
    void setAutoConfigureConnectedAnchor(bool automatic);

    Rigidbody2D* attachedRigidbody() const;
    bool isBuilt() const { return joint_ != nullptr; }
    b2Joint* joint() const { return joint_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // bodyA is the connected body (or the world's ground), bodyB the own one.
    virtual b2Joint* CreateJoint(b2World& world, b2Body* other, b2Body* own, b2Vec2 worldAnchor,
                                 b2Vec2 worldConnectedAnchor) = 0;
    // Settings changed that only a new joint takes.
    void MarkDirty() { dirty_ = true; }

private:
    friend class Physics2D;
    friend class WorldListeners;
    void Sync();
    void DestroyJoint();
    void OnJointLost() { joint_ = nullptr; }

    Physics2D* physics_ = nullptr;
    b2Joint* joint_ = nullptr;
    b2Body* builtOwn_ = nullptr;
    b2Body* builtOther_ = nullptr;
    Ref<Rigidbody2D> connected_;
    glm::vec2 anchor_{0.0f};
    glm::vec2 connectedAnchor_{0.0f};
    bool autoConnectedAnchor_ = true;
    bool enableCollision_ = false;
    bool wanted_ = false;
    bool dirty_ = true;
};

} // namespace engine
