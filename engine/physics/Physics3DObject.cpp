#include "engine/physics/Physics3DObject.h"

#include "engine/physics/BulletMath.h"
#include "engine/scene/Node.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace rill {

namespace {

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
        body_ = std::make_unique<btRigidBody>(mass, nullptr, shape_.get(), inertia);
    } else {
        body_ = std::make_unique<btGhostObject>();
        body_->setCollisionShape(shape_.get());
        body_->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    body_->setUserPointer(this);
}

Physics3DObject::~Physics3DObject() = default;

void Physics3DObject::syncNodeToPhysics() {
    if (!enabled_ || !owner_)
        return;
    const btTransform wanted = mat4ToPhysicsTransform(withoutScale(owner_->getNodeToWorldTransform()) * offset_);
    if (wanted.getOrigin().distance(body_->getWorldTransform().getOrigin()) > 1e-3f)
        body_->activate(); // It was moved by hand, and may have been asleep.
    body_->setWorldTransform(wanted);
}

void Physics3DObject::syncPhysicsToNode() {
    if (!enabled_ || !owner_)
        return;
    const Mat4 worldToParent = owner_->getParent() ? owner_->getParent()->getWorldToNodeTransform() : Mat4::IDENTITY;
    Vec3 position;
    Quaternion rotation;
    if (!(worldToParent * toMat4(body_->getWorldTransform()) * offset_.getInversed())
             .decompose(nullptr, &rotation, &position))
        return;
    rotation.normalize();
    owner_->setPosition3D(position);
    owner_->setRotationQuat(rotation);
}

} // namespace rill
