/*
 * Keeps agents and obstacles in step with a Detour crowd and a tile cache, and can draw their
 * state. Initialising builds the tiles and then a crowd on their mesh; after that, components are
 * added to and removed from the two lists. Each update lets the components push their changes,
 * advances crowd and cache, and then lets the components read the results. The debug view collects
 * its shapes in one geometry object, which it refills and queues each time.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshTiles.h"
#include "engine/renderer/mesh/DebugGeometry.h"

#include <recastnavigation/DebugDraw.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourDebugDraw.h>

namespace rill {

/// Gathers what Recast's drawing helpers emit.
class NavMeshDebugDraw : public duDebugDraw {
public:
    // Only remembered here; begin passes it on with each group, so it must be set before the group
    // starts.
    void depthMask(bool writes) override { writesDepth_ = writes; }
    void texture(bool) override {} // Everything is drawn in plain colours.
    void begin(duDebugDrawPrimitives kind, float size) override {
        geometry.begin(kind == DU_DRAW_LINES  ? DrawMode::Lines
                       : kind == DU_DRAW_TRIS ? DrawMode::Triangles
                                              : DrawMode::Points,
                       size, writesDepth_);
    }
    void vertex(float x, float y, float z, unsigned color) override {
        constexpr float kPerByte = 1.0f / 255;
        // Red sits in the lowest byte and alpha in the highest. A red of 250 becomes about 0.98.
        const auto byte = [color](int shift) { return static_cast<float>((color >> shift) & 0xff) * kPerByte; };
        geometry.addVertex({x, y, z}, {byte(0), byte(8), byte(16), byte(24)});
    }
    void vertex(const float* p, unsigned color) override { vertex(p[0], p[1], p[2], color); }
    void vertex(const float* p, unsigned color, const float*) override { vertex(p, color); }
    void vertex(float x, float y, float z, unsigned color, float, float) override { vertex(x, y, z, color); }
    void end() override {}

    void cylinder(const float* foot, float radius, float height, unsigned color) {
        // The helper takes the box around the cylinder. A foot at (1, 0, 1) with radius 0.5 and
        // height 2 gives (0.5, 0, 0.5) to (1.5, 2, 1.5).
        duDebugDrawCylinder(this, foot[0] - radius, foot[1], foot[2] - radius, foot[0] + radius, foot[1] + height,
                            foot[2] + radius, color);
    }

    /// Kept until the next frame's view is gathered.
    DebugGeometry geometry{GLBuffer::Usage::Static, DebugGeometry::Depth::PerGroup};

private:
    bool writesDepth_ = true;
};

namespace {

// The crowd sets aside this many slots when it is initialised and does not grow.
constexpr int kMaxAgents = 128;

unsigned colorOfObstacle(int state) {
    return state == DT_OBSTACLE_PROCESSED    ? duRGBA(250, 180, 40, 190)
           : state == DT_OBSTACLE_PROCESSING ? duRGBA(250, 240, 90, 130)
                                             : duRGBA(220, 60, 50, 130);
}

} // namespace

// Defined here, where the drawing class is complete, as the header only declares it.
NavMesh::NavMesh() : debugDraw_(std::make_unique<NavMeshDebugDraw>()) {}

NavMesh::~NavMesh() {
    // Components must leave while crowd and tiles still exist, so this happens before the members
    // are destroyed. Each removal shortens the list, which ends the loop.
    while (!agents_.empty())
        removeAgent(agents_.back());
    while (!obstacles_.empty())
        removeObstacle(obstacles_.back());
}

bool NavMesh::init(const NavMeshGround& ground) {
    tiles_ = std::make_unique<NavMeshTiles>(ground);
    crowd_ = std::make_unique<dtCrowd>();
    // The crowd keeps a pointer to the mesh, so the tiles are built first; if that fails the crowd
    // is not initialised.
    return tiles_->build() && crowd_->init(kMaxAgents, ground.agentRadius, &tiles_->mesh());
}

bool NavMesh::addAgent(NavMeshAgent* agent) {
    // Adding an agent twice leaves the crowd alone and still answers true. One that the crowd
    // refuses is not listed, and the answer is false.
    if (!agents_.contains(agent) && agent->addTo(*crowd_))
        agents_.pushBack(agent);
    return agents_.contains(agent);
}

bool NavMesh::addObstacle(NavMeshObstacle* obstacle) {
    if (!obstacles_.contains(obstacle) && obstacle->addTo(tiles_->cache()))
        obstacles_.pushBack(obstacle);
    return obstacles_.contains(obstacle);
}

void NavMesh::removeAgent(NavMeshAgent* agent) {
    // Asked before the erasing below, so that only a listed agent is taken out of the crowd.
    if (agents_.contains(agent))
        agent->removeFrom(*crowd_);
    agents_.eraseObject(agent);
}

void NavMesh::removeObstacle(NavMeshObstacle* obstacle) {
    if (obstacles_.contains(obstacle))
        obstacle->removeFrom(tiles_->cache());
    obstacles_.eraseObject(obstacle);
}

void NavMesh::update(float delta) {
    for (NavMeshAgent* agent : Vector(agents_)) // A copy, as their callbacks may add and remove agents.
        agent->preUpdate(*crowd_, delta);
    for (NavMeshObstacle* obstacle : obstacles_)
        obstacle->preUpdate(tiles_->cache());

    // The crowd moves on the mesh as the last frame left it; tiles changed by the cache now affect
    // its next step.
    crowd_->update(delta, nullptr);
    tiles_->cache().update(delta, &tiles_->mesh());

    // Runs after both updates, so that agents and obstacles see this frame's results.
    for (NavMeshAgent* agent : agents_)
        agent->postUpdate(*crowd_);
    for (NavMeshObstacle* obstacle : obstacles_)
        obstacle->postUpdate(tiles_->cache());
}

void NavMesh::debugDraw(Renderer* renderer) {
    if (!debugDrawEnabled_)
        return;
    NavMeshDebugDraw* pen = debugDraw_.get();
    // The pen outlives the frame, so the shapes of the previous view must go first.
    pen->geometry.clear();

    for (int i = 0; i < tiles_->cache().getObstacleCount(); ++i) {
        // The cache counts all its slots here, including unused ones, which are skipped.
        if (const auto* obstacle = tiles_->cache().getObstacle(i); obstacle->state != DT_OBSTACLE_EMPTY)
            pen->cylinder(obstacle->cylinder.pos, obstacle->cylinder.radius, obstacle->cylinder.height,
                          colorOfObstacle(obstacle->state));
    }

    pen->depthMask(false);
    duDebugDrawNavMeshWithClosedList(pen, tiles_->mesh(), *crowd_->getNavMeshQuery(),
                                     DU_DRAWNAVMESH_OFFMESHCONS | DU_DRAWNAVMESH_CLOSEDLIST);
    pen->depthMask(true);

    for (const NavMeshAgent* agent : agents_) {
        const float* foot = crowd_->getAgent(agent->id_)->npos;
        duDebugDrawCircle(pen, foot[0], foot[1], foot[2], agent->getRadius(), duRGBA(20, 20, 20, 160), 2);
        pen->cylinder(foot, agent->getRadius(), agent->getHeight(), duRGBA(235, 235, 235, 140));
    }
    // The arc rises by a quarter of its length, and the two values of 0.5 give it an arrowhead at
    // each end.
    for (const auto& [start, end] : tiles_->ground().connections)
        duDebugDrawArc(pen, start.x, start.y, start.z, end.x, end.y, end.z, 0.25f, 0.5f, 0.5f,
                       duRGBA(170, 70, 200, 200), 2);

    pen->geometry.queue(renderer, RenderCommand::kRenderAs3D);
}

} // namespace rill
