/*
 * Ties one Bullet body to the node that owns the component. The constructor builds either a rigid
 * body with a motion state or a ghost object without one, and later code tells the two apart by
 * whether motionState_ is null. The world calls placeAtNode() once on adding, then
 * syncNodeToPhysics() and syncPhysicsToNode() around each step. The shape is declared before the
 * body in the class, so it outlives the body that points to it.
 */
#include "engine/physics/Physics3DObject.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics3DWorld.h"
#include "engine/scene/Node.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btDefaultMotionState.h>

namespace rill {

namespace {

// Brings the three axis columns to unit length and leaves the translation column alone: an axis
// (0, 2, 0) becomes (0, 1, 0).
Mat4 withoutScale(Mat4 matrix) {
    for (int axis = 0; axis < 3; ++axis) {
        const Vec4 column = MathUtil::column(matrix.m, axis);
        const Vec3 unit = Vec3(column.x, column.y, column.z).getNormalized();
        MathUtil::setColumn(matrix.m, axis, {unit.x, unit.y, unit.z, 0});
    }
    return matrix;
}

} // namespace

Physics3DObject* Physics3DObject::createBox(Kind kind, const Vec3& size, float mass) {
    // Bullet's box takes half extents, so a size of (2, 4, 6) is passed as (1, 2, 3).
    return make<Physics3DObject>(kind, std::make_unique<btBoxShape>(toBullet(size * 0.5f)), mass);
}

Physics3DObject* Physics3DObject::createSphere(Kind kind, float radius, float mass) {
    return make<Physics3DObject>(kind, std::make_unique<btSphereShape>(radius), mass);
}

Physics3DObject::Physics3DObject(Kind kind, std::unique_ptr<btCollisionShape> shape, float mass)
    : kind_(kind), shape_(std::move(shape)) {
    name_ = "physics";
    if (kind == Kind::RigidBody) {
        btVector3 inertia(0, 0, 0);
        shape_->calculateLocalInertia(mass, inertia);
        motionState_ = std::make_unique<btDefaultMotionState>();
        body_ = std::make_unique<btRigidBody>(mass, motionState_.get(), shape_.get(), inertia);
    } else {
        body_ = std::make_unique<btGhostObject>();
        body_->setCollisionShape(shape_.get());
        body_->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    // Physics3DWorld casts this pointer back to find the object behind each contact.
    body_->setUserPointer(this);
}

Physics3DObject::~Physics3DObject() = default;

void Physics3DObject::setCollisionCallback(CollisionCallback callback) {
    onCollision_ = std::move(callback);
    if (world_)
        world_->setNeedCollisionCheckingDirty();
}

Mat4 Physics3DObject::placeOfNode() const {
    return withoutScale(owner_->getNodeToWorldTransform()) * offset_;
}

// Writes the body's own transform as well as the motion state, because a body starts at the
// identity and Bullet reads the motion state of a dynamic body only when it is constructed.
void Physics3DObject::placeAtNode() {
    if (!owner_)
        return;
    const btTransform place = mat4ToPhysicsTransform(placeOfNode());
    body_->setWorldTransform(place);
    if (motionState_)
        motionState_->setWorldTransform(place);
}

void Physics3DObject::syncNodeToPhysics() {
    if (!enabled_ || !owner_)
        return;
    const btTransform place = mat4ToPhysicsTransform(placeOfNode());
    if (motionState_)
        motionState_->setWorldTransform(place);
    else
        body_->setWorldTransform(place);
}

void Physics3DObject::syncPhysicsToNode() {
    if (!enabled_ || !owner_)
        return;
    const Mat4 worldToParent = owner_->getParent() ? owner_->getParent()->getWorldToNodeTransform() : Mat4::IDENTITY;
    Vec3 position;
    Quaternion rotation;
    // Undoes placeOfNode(): body = node * offset, so node = body * inverse offset, then into the
    // parent's space. With a body at x = 12, an offset of 2 and a parent at 4, all unrotated and
    // unscaled, the node gets x = 6. A matrix that cannot be decomposed leaves the node where it
    // was.
    if (!(worldToParent * toMat4(body_->getWorldTransform()) * offset_.getInversed())
             .decompose(nullptr, &rotation, &position))
        return;
    rotation.normalize();
    owner_->setPosition3D(position);
    owner_->setRotationQuat(rotation);
}

} // namespace rill
