#pragma once

#include "engine/math/Mat4.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

class btCollisionObject;
class btCollisionShape;
class btMotionState;

namespace rill {

class Physics3DObject;
class Physics3DWorld;

/// Two objects that touch, and where.
struct Physics3DCollision {
    struct Point {
        Vec3 localPositionOnA;
        Vec3 worldPositionOnA;
        Vec3 localPositionOnB;
        Vec3 worldPositionOnB;
        Vec3 worldNormalOnB;
    };

    Physics3DObject* objectA;
    Physics3DObject* objectB;
    std::vector<Point> points;
};

/// A body in a `Physics3DWorld`. Added to a node as a component, it follows the node before each step and the node
/// follows it afterwards. Either way, the node's scale has no part in it.
class Physics3DObject : public Component {
public:
    enum class Kind {
        RigidBody = 1, ///< It falls and bounces, or with a mass of 0 stands fast.
        Collider = 2,  ///< It only reports what touches it.
    };

    using CollisionCallback = std::function<void(const Physics3DCollision&)>;

    static Physics3DObject* createBox(Kind kind, const Vec3& size, float mass = 0);
    static Physics3DObject* createSphere(Kind kind, float radius, float mass = 0);

    Physics3DObject(Kind kind, std::unique_ptr<btCollisionShape> shape, float mass);
    ~Physics3DObject() override;

    Kind getKind() const { return kind_; }
    btCollisionObject& getBody() const { return *body_; }

    /// Where the body lies within its node.
    void setTransformInNode(const Mat4& offset) { offset_ = offset; }

    /// Called after every step in which the object touches another.
    void setCollisionCallback(CollisionCallback callback);
    const CollisionCallback& getCollisionCallback() const { return onCollision_; }

    /// Before each step: a rigid body's motion state, or a collider itself, takes the node's place. A body that moves
    /// freely goes its own way whatever its node does.
    void syncNodeToPhysics();
    /// After each step: the node takes the body's place.
    void syncPhysicsToNode();

private:
    friend Physics3DWorld;

    void setWorld(Physics3DWorld* world) { world_ = world; }
    /// Puts the body itself where its node stands.
    void placeAtNode();
    /// The node's place in the world without its scale, shifted by the offset.
    Mat4 placeOfNode() const;

    Kind kind_;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btMotionState> motionState_;
    std::unique_ptr<btCollisionObject> body_;
    Mat4 offset_;
    CollisionCallback onCollision_;
    Physics3DWorld* world_ = nullptr;
};

} // namespace rill
