/*
 * Runs a Bullet dynamics world for a list of Physics3DObjects. Each step carries node places into
 * Bullet, simulates, carries the results back to the nodes and then reports contacts to the
 * objects' callbacks. Two dirty flags, set when the list changes, put off the search for colliders
 * and for callbacks until the next step. Debug drawing goes the other way: Bullet calls the
 * DebugDrawer, which gathers lines for the renderer.
 */
#include "engine/physics/Physics3DWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/renderer/mesh/DebugGeometry.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

namespace rill {

namespace {

// At most three steps of 1/60 s run per call, so Bullet drops simulated time beyond about 0.05 s:
// a delta of 0.1 s would need six steps and gets three.
constexpr int kMaxSubSteps = 3;
constexpr float kFixedStep = 1.0f / 60;

// Relies on every body's user pointer being its Physics3DObject, which that class's constructor
// sets. Contacts are copied out because Bullet reuses its manifolds.
Physics3DCollision describe(const btPersistentManifold& manifold) {
    Physics3DCollision collision{static_cast<Physics3DObject*>(manifold.getBody0()->getUserPointer()),
                                 static_cast<Physics3DObject*>(manifold.getBody1()->getUserPointer())};
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        collision.points.push_back({toVec3(point.m_localPointA), toVec3(point.m_positionWorldOnA),
                                    toVec3(point.m_localPointB), toVec3(point.m_positionWorldOnB),
                                    toVec3(point.m_normalWorldOnB)});
    }
    return collision;
}

} // namespace

// Members are destroyed in reverse order, so the world goes before the solver, broadphase and
// dispatcher it points to. Keep it last.
struct Physics3DWorld::Dynamics {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btGhostPairCallback ghostPairs;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

class Physics3DWorld::DebugDrawer : public btIDebugDraw {
public:
    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
        // Each line adds two vertices of the same colour, as DrawMode::Lines expects.
        for (const btVector3& end : {from, to})
            geometry.addVertex(toVec3(end), {color.x(), color.y(), color.z(), 1});
    }
    void drawContactPoint(const btVector3& point, const btVector3& normal, btScalar distance, int,
                          const btVector3& color) override {
        drawLine(point, point + normal * distance, color);
    }
    void reportErrorWarning(const char* warning) override { log("%s", warning); }
    void draw3dText(const btVector3&, const char* words) override { log("%s", words); }
    void setDebugMode(int mode) override { mode_ = mode; }
    int getDebugMode() const override { return mode_; }

    /// Each frame's lines are new, and drawn in one go.
    DebugGeometry geometry{GLBuffer::Usage::Stream, DebugGeometry::Depth::Tested};

private:
    int mode_ = DBG_DrawWireframe | DBG_DrawContactPoints;
};

Physics3DWorld::Physics3DWorld(const Vec3& gravity) : dynamics_(std::make_unique<Dynamics>()) {
    dynamics_->world.setGravity(toBullet(gravity));
}

// Removal clears each object's world pointer, so an object that outlives the world does not call
// back into it.
Physics3DWorld::~Physics3DWorld() {
    while (!objects_.empty())
        removeObject(objects_.back());
}

void Physics3DWorld::addObject(Physics3DObject* object) {
    if (objects_.contains(object))
        return;
    objects_.pushBack(object);
    object->setWorld(this);
    // Must precede the adding below, since Bullet computes the bounding box from the body's
    // transform as it enters the world.
    object->placeAtNode();
    // upcast() gives null for a ghost object, which then goes in as a plain collision object.
    if (btRigidBody* body = btRigidBody::upcast(&object->getBody()))
        dynamics_->world.addRigidBody(body);
    else
        dynamics_->world.addCollisionObject(&object->getBody());
    ghostPairsDirty_ = collisionCheckingDirty_ = true;
}

void Physics3DWorld::removeObject(Physics3DObject* object) {
    if (!objects_.contains(object))
        return;
    // Bullet's dynamics world recognises a rigid body here and removes it as one, so both kinds
    // share this call.
    dynamics_->world.removeCollisionObject(&object->getBody());
    object->setWorld(nullptr);
    // Comes last because the list holds the object, and the lines above still use it.
    objects_.eraseObject(object);
    ghostPairsDirty_ = collisionCheckingDirty_ = true;
}

void Physics3DWorld::stepSimulate(float delta) {
    // Ghost objects learn of their overlaps through this callback, which is installed only while
    // the list has a Collider. The exchange clears the flag as it reads it.
    if (std::exchange(ghostPairsDirty_, false)) {
        const bool wanted = std::ranges::any_of(
            objects_, [](const auto* object) { return object->getKind() == Physics3DObject::Kind::Collider; });
        dynamics_->broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(wanted ? &dynamics_->ghostPairs
                                                                                             : nullptr);
    }
    for (Physics3DObject* object : objects_)
        object->syncNodeToPhysics();
    dynamics_->world.stepSimulation(delta, kMaxSubSteps, kFixedStep);
    for (Physics3DObject* object : objects_)
        object->syncPhysicsToNode();

    // Looked up after the step, so a callback set since the last step already counts for this
    // one's contacts.
    if (std::exchange(collisionCheckingDirty_, false)) {
        needCollisionChecking_ =
            std::ranges::any_of(objects_, [](const auto* object) { return object->getCollisionCallback() != nullptr; });
    }
    if (needCollisionChecking_)
        collisionChecking();
}

/// All are gathered, and their objects held, before the first callback gets its chance to change the world.
void Physics3DWorld::collisionChecking() {
    // The copy keeps objects alive that a callback removes, since the collisions gathered below
    // hold bare pointers to them.
    const Vector<Physics3DObject*> held = objects_;
    std::vector<Physics3DCollision> collisions;
    for (int i = 0; i < dynamics_->dispatcher.getNumManifolds(); ++i) {
        const auto* manifold = dynamics_->dispatcher.getManifoldByIndexInternal(i);
        // A manifold can exist while only the bounding boxes overlap; without contact points
        // nothing touches.
        if (manifold->getNumContacts() == 0)
            continue;
        Physics3DCollision collision = describe(*manifold);
        if (collision.objectA->getCollisionCallback() || collision.objectB->getCollisionCallback())
            collisions.push_back(std::move(collision));
    }
    for (const Physics3DCollision& collision : collisions) {
        for (const Physics3DObject* object : {collision.objectA, collision.objectB}) {
            // The function is copied before the call, so a callback may replace itself through
            // setCollisionCallback() without destroying the code that is running.
            if (const auto callback = object->getCollisionCallback())
                callback(collision);
        }
    }
}

void Physics3DWorld::setDebugDrawEnabled(bool enabled) {
    debugDrawer_ = enabled ? std::make_unique<DebugDrawer>() : nullptr;
    // Bullet only borrows the drawer. Null switches drawing off, and isDebugDrawEnabled() reads
    // this pointer back.
    dynamics_->world.setDebugDrawer(debugDrawer_.get());
}

bool Physics3DWorld::isDebugDrawEnabled() const {
    return dynamics_->world.getDebugDrawer() != nullptr;
}

void Physics3DWorld::debugDraw(Renderer* renderer) {
    if (!debugDrawer_)
        return;
    debugDrawer_->geometry.clear();
    // The batch must be open before debugDrawWorld(), which fills it through drawLine().
    debugDrawer_->geometry.begin(DrawMode::Lines);
    dynamics_->world.debugDrawWorld();
    debugDrawer_->geometry.queue(renderer, 0);
}

} // namespace rill
