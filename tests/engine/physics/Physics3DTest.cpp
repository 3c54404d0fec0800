/*
 * Drops bodies and moves nodes in a Physics3DWorld, then checks node positions, the Bullet
 * transform and drawn pixels. The fixture hands its world to the scene, so stepping the scene also
 * steps the physics. The tests build their objects through add() before they step, and read the
 * nodes afterwards.
 */
#include "engine/physics/Physics3DWorld.h"
#include "engine/renderer/Renderer.h"
#include "tests/support/EngineTest.h"

#include <btBulletDynamicsCommon.h>

namespace rill {
namespace {

using Kind = Physics3DObject::Kind;

class Physics3D : public test::EngineTest {
protected:
    Physics3D() : EngineTest({64, 64}) { scene()->setPhysics3DWorld(world_); }

    Node* add(Node* parent, Physics3DObject* object, Vec3 position) {
        auto* node = Node::create();
        node->setPosition3D(position);
        node->addComponent(object);
        parent->addChild(node);
        world_->addObject(object);
        return node;
    }

    RefPtr<Physics3DWorld> world_ = Physics3DWorld::create();
};

TEST_F(Physics3D, ABodyFallsThroughAColliderAndComesToRestInItsParentsSpace) {
    add(scene(), Physics3DObject::createBox(Kind::RigidBody, {20, 2, 20}), {0, -1, 0});
    auto* gate = Physics3DObject::createBox(Kind::Collider, {4, 1, 4});
    add(scene(), gate, {0, 3, 0});
    int crossings = 0;
    gate->setCollisionCallback([&](const Physics3DCollision& collision) {
        EXPECT_FALSE(collision.points.empty());
        ++crossings;
        // Removed at the first contact, the gate cannot count the ball again in later steps.
        world_->removeObject(gate);
    });

    auto* shelf = show(Node::create());
    shelf->setPosition(0, 4);
    shelf->setScale(2);
    const Node* ball = add(shelf, Physics3DObject::createSphere(Kind::RigidBody, 0.5f, 1), {0, 1, 0});

    advance(3);
    EXPECT_EQ(crossings, 1);
    // The floor's top is at 0, so the ball of radius 0.5 rests at 0.5 in the world; under a shelf
    // at 4 with scale 2 that is -1.75.
    EXPECT_NEAR(ball->getPositionY(), (0.5 - 4) / 2, 0.03);
}

TEST_F(Physics3D, AColliderFollowsItsNodeAndAFreeBodyGoesItsOwnWay) {
    auto* gate = Physics3DObject::createBox(Kind::Collider, {1, 1, 1});
    Node* post = add(scene(), gate, {0, 0, 0});
    auto* ball = Physics3DObject::createSphere(Kind::RigidBody, 0.5f, 1);
    Node* stone = add(scene(), ball, {10, 0, 0});
    post->setPosition3D({5, 0, 0});
    stone->setPosition3D({20, 0, 0});
    step();
    EXPECT_EQ(gate->getBody().getWorldTransform().getOrigin().x(), 5);
    // A free body ignores the move of its node, and the node is put back at the body's x of 10.
    EXPECT_NEAR(stone->getPositionX(), 10, 1e-4);
    EXPECT_LT(stone->getPositionY(), 0);
}

TEST_F(Physics3D, TheDebugViewOutlinesTheBodies) {
    add(scene(), Physics3DObject::createBox(Kind::RigidBody, {40, 40, 0.2f}), {32, 32, 0});
    world_->setDebugDrawEnabled(true);
    step();

    int lit = 0;
    // The box spans 12 to 52, so this row crosses its left edge, while (20, 20) lies inside and
    // stays black.
    for (int x = 0; x < 24; ++x)
        lit += pixelAt({x, 20}) != Color4B::BLACK;
    EXPECT_GT(lit, 0);
    EXPECT_EQ(pixelAt({20, 20}), Color4B::BLACK);
}

} // namespace
} // namespace rill
