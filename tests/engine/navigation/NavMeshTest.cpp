/*
 * Walks an agent over floors built in code and measures how near it comes to their middle at (10,
 * 0, 5). Each test fills the ground, creates a mesh from it and hands that to walkAcross, whose
 * result tells a straight walk from a detour.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/renderer/Renderer.h"
#include "tests/support/EngineTest.h"

namespace rill {
namespace {

class Navigation : public test::EngineTest {
protected:
    Navigation() : EngineTest({64, 64}) {}

    void addFloor(float left, float right) {
        const Vec3 a(left, 0, 0), b(left, 0, 10), c(right, 0, 10), d(right, 0, 0);
        // Triangles are appended, so several calls build up one ground. The winding of both points
        // their normals up.
        ground_.triangles.insert(ground_.triangles.end(), {a, b, c, a, c, d});
    }

    Node* standing(Component* component, Vec3 position) {
        auto* node = show(Node::create());
        node->setPosition3D(position);
        node->addComponent(component);
        return node;
    }

    /// Walks from one end of the floors to the other, and gives how close the way came to their middle.
    float walkAcross(NavMesh* mesh) {
        scene()->setNavMesh(mesh);
        scene()->setNavMeshDebugCamera(scene()->getDefaultCamera());
        auto* agent = NavMeshAgent::create(0.5f, 2, 6);
        const Node* walker = standing(agent, {2, 0, 5});
        EXPECT_TRUE(mesh->addAgent(agent));
        step(10);

        // Larger than any distance on the floors, so the first report replaces it.
        float nearest = 100;
        const Vec3 goal(18, 0, 5);
        // The callback refers to locals of this method, so the walk has to be over before it
        // returns.
        agent->move(goal, [&](NavMeshAgent*, float) {
            nearest = std::min(nearest, (walker->getPosition3D() - Vec3(10, 0, 5)).length());
        });
        mesh->update(0); // A frame that takes no time moves nothing and spoils nothing.
        advance(8);
        EXPECT_FALSE(agent->isMoving());
        EXPECT_LT((walker->getPosition3D() - goal).length(), 0.5);
        return nearest;
    }

    NavMeshGround ground_;
};

TEST_F(Navigation, AnAgentWalksRoundAnObstacleThatWasMovedIntoItsWay) {
    // Nothing has been added to the ground yet, and a mesh of no triangles is refused.
    EXPECT_FALSE(NavMesh::create(ground_));
    addFloor(0, 20);
    auto* mesh = NavMesh::create(ground_);
    ASSERT_TRUE(mesh);
    auto* rock = NavMeshObstacle::create(2, 2);
    Node* node = standing(rock, {4, 0, 9});
    mesh->addObstacle(rock);
    // The rock joins the mesh off the straight way and moves afterwards, so the mesh has to follow
    // its node.
    node->setPosition3D({10, 0, 5});

    // A straight walk along z = 5 would pass close to 0 from the middle.
    EXPECT_GT(walkAcross(mesh), 1.7);

    const auto plain = director()->getRenderer()->getDrawnVertices();
    mesh->setDebugDrawEnabled(true);
    step();
    EXPECT_GT(director()->getRenderer()->getDrawnVertices(), plain);
}

TEST_F(Navigation, AnAgentCrossesAGapByAConnection) {
    addFloor(0, 9);
    addFloor(11, 20);
    ground_.connections = {{{8, 0, 5}, {12, 0, 5}}};
    // The floors end at x = 9 and x = 11, both 1 away from the middle, so coming nearer than 1
    // means crossing the gap.
    EXPECT_LT(walkAcross(NavMesh::create(ground_)), 1);
}

} // namespace
} // namespace rill
