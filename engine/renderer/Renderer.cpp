/*
 * Replays the queued render commands as GL calls, depth first. Commands land in the queue on top
 * of a stack of group ids, and `render` sorts all queues, then walks queue 0, stepping into
 * another queue wherever it meets a group command. Along the way neighbouring triangles gather in
 * the batcher and neighbouring meshes of one material share their set-up; whichever of the two is
 * open is closed before a command of another known kind draws, so the result keeps the queue's
 * order. The GL switches follow the queue group being drawn, and have to be set again after
 * whatever changes them.
 */
#include "engine/renderer/Renderer.h"

#include "engine/core/Prefetch.h"
#include "engine/director/Director.h"
#include "engine/renderer/BatchCommand.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/GroupCommand.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/RenderState.h"
#include "engine/renderer/TriangleBatcher.h"
#include "engine/renderer/TrianglesCommand.h"
#include "engine/renderer/mesh/MeshCommand.h"
#include "engine/renderer/mesh/Primitive.h"
#include "engine/scene/Camera.h"

#include <cassert>
#include <cmath>
#include <new>

namespace rill {

namespace {

// How many commands ahead of the current one the visiting loop fetches: while command 7 is
// processed, command 19 is on its way into the cache.
constexpr std::size_t kPrefetchDistance = 12;
/// A sprite keeps its quad right after its command, and neither starts on a cache line.
constexpr std::size_t kBytesReadPerCommand = sizeof(TrianglesCommand) + sizeof(V3F_C4B_T2F_Quad) + 64;

template <class Vertex>
void drawFromMemory(DrawMode mode, std::span<const Vertex> vertices) {
    GL::enableVertexAttribs(GL::kAttribPosColorTex);
    // The attributes point into the caller's own memory, so the span has to stay valid until the
    // draw call returns.
    VertexLayout::of<Vertex>().pointAttributesAt(vertices.data());
    glDrawArrays(static_cast<GLenum>(mode), 0, static_cast<GLsizei>(vertices.size()));
}

} // namespace

// Null where memory runs out, which the engine cannot run on from.
Renderer::Renderer()
    : groupCommandManager_(RefPtr<GroupCommandManager>::adopt(new (std::nothrow) GroupCommandManager(*this))) {
    // Gives id 0 to the default queue, so that a later `createRenderQueue` returns 1 or more and
    // no group shares the queue that `render` starts from.
    queueAt(0);
}

Renderer::~Renderer() {
    // The manager is reference-counted and can outlive this renderer, which it was given a
    // reference to.
    if (groupCommandManager_)
        groupCommandManager_->forgetRenderer();
}

// The id is the queue's index, so queues are emptied but not removed. Each sits behind its own
// pointer, which keeps references to it valid when the list grows in the middle of a visit.
int Renderer::createRenderQueue() {
    renderGroups_.push_back(std::make_unique<RenderQueue>());
    return static_cast<int>(renderGroups_.size()) - 1;
}

void Renderer::initGLView() {
    // Destroys the old batcher before the new one is built; the assignment alone would build the
    // new one first.
    batcher_.reset();
    batcher_ = std::make_unique<TriangleBatcher>(*this);
}

void Renderer::pushGroup(int renderQueueID) {
    commandGroupStack_.push_back(renderQueueID);
}

void Renderer::popGroup() {
    // The default queue's id has to stay at the bottom, because `addCommand` reads the top of the
    // stack without a check.
    assert(commandGroupStack_.size() > 1);
    commandGroupStack_.pop_back();
}

void Renderer::addCallback(float globalZOrder, std::function<void()> callback) {
    // The list owns pointers, so its growth does not move a command whose address a queue already
    // holds.
    CustomCommand& command = *ownCallbacks_.emplace_back(std::make_unique<CustomCommand>());
    command.init(globalZOrder);
    command.func = std::move(callback);
    addCommand(&command);
}

void Renderer::pushNewGroup(float globalZOrder) {
    GroupCommand& command = *ownGroups_.emplace_back(std::make_unique<GroupCommand>());
    command.init(globalZOrder);
    // The command goes into the outer group before the new one is opened. The other way round, the
    // group's queue would contain its own command and the visit would recurse without end.
    addCommand(&command);
    pushGroup(command.getRenderQueueID());
}

void Renderer::render() {
    // Asked from within a custom command: the pass under way will reach what has been added.
    if (isRendering_)
        return;
    isRendering_ = true;
    if (batcher_) {
        // Sorted once, before anything is drawn; commands added during the pass do not go through
        // this loop.
        for (const auto& queue : renderGroups_)
            queue->sort();
        visitRenderQueue(queueAt(0));
    }
    // Runs even without a batcher, so commands do not pile up before `initGLView`. The flag drops
    // only afterwards, so a `render` called by the destructor of something a callback captured
    // returns at once.
    forgetCommands();
    isRendering_ = false;
}

void Renderer::clear() {
    // `glClear` obeys the depth mask, so with writes off the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDepthMask(GL_FALSE);
    if (RenderState::StateBlock* block = RenderState::StateBlock::getDefault())
        block->setDepthWrite(false);
}

void Renderer::setDepthTest(bool enable) {
    RenderState::StateBlock* const block = RenderState::StateBlock::getDefault();
    if (enable) {
        glClearDepthf(1);
        glEnable(GL_DEPTH_TEST);
        // Equal depths pass, so 2D commands at the same depth still cover one another in drawing
        // order.
        glDepthFunc(GL_LEQUAL);
        if (block) {
            block->setDepthTest(true);
            block->setDepthFunction(CompareFunc::LessEqual);
        }
    } else {
        glDisable(GL_DEPTH_TEST);
        if (block)
            block->setDepthTest(false);
    }
    // The part that lasts: `applyGroupState` sets the switches anew from this flag for each 2D
    // group it enters.
    isDepthTestFor2D_ = enable;
}

void Renderer::setCullingCamera(const Camera* camera) {
    culling_.camera = camera;
    if (!camera)
        return;
    const Director& director = *Director::getInstance();
    // These are copies, so a camera that moves or a view that changes size afterwards needs
    // another call before it affects culling.
    culling_.viewProjection = camera->getViewProjectionMatrix();
    culling_.halfWindow = director.getWinSize() / 2;
    culling_.halfVisible = director.getVisibleSize() / 2;
    // With a 960 by 640 window whose visible part is 960 by 480 from (0, 0), this is (480, 240) -
    // (480, 320) = (0, -80).
    culling_.visibleCentre =
        director.getVisibleOrigin() + director.getVisibleSize().center() - director.getWinSize().center();
}

bool Renderer::checkVisibility(const Mat4& transform, const Size& size) const {
    // Only the running scene's default camera culls: a scene on its way out of a transition draws everything.
    if (!culling_.camera || culling_.camera != Camera::getVisitingCamera() ||
        culling_.camera != Camera::getDefaultCamera())
        return true;

    const Vec2 half = size.center();
    const Vec4 clip = culling_.viewProjection * (transform * Vec4(half.x, half.y, 0, 1));
    const Vec2 offset = culling_.halfWindow.at(Vec2(clip.x, clip.y) / clip.w) - culling_.visibleCentre;
    // The box's half extents along the screen axes. For a 100 by 20 box turned by 90 degrees, m[0]
    // and m[5] are 0 and m[1] and m[4] are 1 and -1, so it reaches 10 sideways and 50 up and down.
    // A box that just touches the edge counts as visible.
    const float* m = transform.m;
    return std::abs(offset.x) <= culling_.halfVisible.width + std::abs(half.x * m[0]) + std::abs(half.y * m[4]) &&
           std::abs(offset.y) <= culling_.halfVisible.height + std::abs(half.x * m[1]) + std::abs(half.y * m[5]);
}

void Renderer::drawVertices(DrawMode mode, std::span<const V2F_C4B_T2F> vertices) {
    drawFromMemory(mode, vertices);
    countDrawCall(vertices.size());
}

void Renderer::drawVertices(DrawMode mode, std::span<const V3F_C4B_T2F> vertices) {
    drawFromMemory(mode, vertices);
    countDrawCall(vertices.size());
}

RenderQueue& Renderer::queueAt(int renderQueueID) {
    const auto index = static_cast<std::size_t>(renderQueueID);
    // Fills any gap with empty queues, so the index is valid afterwards. The id must not be
    // negative: the cast would turn it into a huge index.
    while (renderGroups_.size() <= index)
        renderGroups_.push_back(std::make_unique<RenderQueue>());
    return *renderGroups_[index];
}

void Renderer::visitRenderQueue(RenderQueue& queue) {
    queue.saveRenderState();

    // A nested visit changes `currentGroup_`, yet the outer loop still needs its own group when a
    // mesh makes it reapply the state.
    const RenderQueue::Group outerGroup = currentGroup_;

    for (const RenderQueue::Group group : RenderQueue::kGroups) {
        if (queue.commands(group).empty())
            continue;
        currentGroup_ = group;
        applyGroupState(group);
        // By index, because a custom command may add further ones.
        for (std::size_t i = 0; i < queue.commands(group).size(); ++i) {
            // Fetched again on each turn, since a command added by the previous one may have moved
            // the list's storage.
            const auto commands = queue.commands(group);
            if (i + kPrefetchDistance < commands.size())
                prefetch(commands[i + kPrefetchDistance], kBytesReadPerCommand);
            processCommand(*commands[i]);
        }
        // What is still batched belongs to this group and must be drawn before the next group, or
        // the restore below, changes the state.
        flush();
    }

    currentGroup_ = outerGroup;
    queue.restoreRenderState();
}

void Renderer::applyGroupState(RenderQueue::Group group) const {
    const bool opaque3D = group == RenderQueue::Group::OPAQUE_3D;
    const bool is3D = opaque3D || group == RenderQueue::Group::TRANSPARENT_3D;
    const bool depthTest = is3D || isDepthTestFor2D_;
    // Opaque 3D writes depth; transparent 3D tests against it but writes none, so one transparent
    // surface does not hide another drawn later. 2D follows the flag for both.
    const bool depthWrite = is3D ? opaque3D : isDepthTestFor2D_;
    const bool blend = !opaque3D;
    const auto setCapability = [](GLenum capability, bool enabled) {
        if (enabled)
            glEnable(capability);
        else
            glDisable(capability);
    };
    setCapability(GL_DEPTH_TEST, depthTest);
    glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
    setCapability(GL_BLEND, blend);
    setCapability(GL_CULL_FACE, is3D);
    if (RenderState::StateBlock* block = RenderState::StateBlock::getDefault()) {
        block->setDepthTest(depthTest);
        block->setDepthWrite(depthWrite);
        block->setBlend(blend);
        block->setCullFace(is3D);
    }
    if (depthWrite)
        GL::noteDepthWritable();
}

void Renderer::processCommand(RenderCommand& command) {
    using Type = RenderCommand::Type;
    if (command.getType() == Type::TRIANGLES_COMMAND) {
        closeMeshBatch();
        batcher_->add(static_cast<TrianglesCommand&>(command));
        return;
    }
    if (command.getType() == Type::MESH_COMMAND) {
        // Triangles added earlier are still waiting, and must reach the screen before this mesh.
        batcher_->flush();
        drawMesh(static_cast<MeshCommand&>(command));
        return;
    }

    switch (command.getType()) {
    case Type::CUSTOM_COMMAND:
        flush();
        static_cast<CustomCommand&>(command).execute();
        break;
    case Type::BATCH_COMMAND:
        flush();
        static_cast<BatchCommand&>(command).execute();
        break;
    case Type::PRIMITIVE_COMMAND:
        flush();
        static_cast<PrimitiveCommand&>(command).execute(*this);
        break;
    case Type::GROUP_COMMAND:
        // Draws what came before the group. The nested visit flushes each of its own groups, so
        // nothing of it is left waiting on return.
        flush();
        visitRenderQueue(queueAt(static_cast<GroupCommand&>(command).getRenderQueueID()));
        break;
    default:
        break; // Unknown kinds are passed over, and split no batch.
    }
}

void Renderer::drawMesh(const MeshCommand& mesh) {
    if (mesh.isSkipBatching()) {
        closeMeshBatch();
        mesh.execute(*this);
        applyGroupState(currentGroup_);
        return;
    }
    // For materials 7, 7, 9 the first mesh opens a batch, the second only draws, and the third
    // closes it and opens another. The pointer stays on the first mesh of the run, which also ends
    // it.
    if (!lastBatchedMeshCommand_ || lastBatchedMeshCommand_->getMaterialID() != mesh.getMaterialID()) {
        closeMeshBatch();
        mesh.preBatchDraw();
        lastBatchedMeshCommand_ = &mesh;
    }
    mesh.batchDraw(*this);
}

void Renderer::closeMeshBatch() {
    if (!lastBatchedMeshCommand_)
        return;
    std::exchange(lastBatchedMeshCommand_, nullptr)->postBatchDraw();
    applyGroupState(currentGroup_); // A mesh leaves the switches at their defaults, the depth test among them on.
}

void Renderer::flush() {
    batcher_->flush();
    closeMeshBatch();
}

void Renderer::forgetCommands() {
    // Queues, batcher and mesh pointer let go of the commands first; only then are the renderer's
    // own commands destroyed, so no queue is left pointing at a freed one.
    for (const auto& queue : renderGroups_)
        queue->clear();
    if (batcher_)
        batcher_->forget();
    lastBatchedMeshCommand_ = nullptr;
    ownGroups_.clear();
    ownCallbacks_.clear();
}

} // namespace rill
