#pragma once

#include "engine/core/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Size.h"
#include "engine/renderer/GLTypes.h"
#include "engine/renderer/RenderQueue.h"
#include "engine/renderer/VertexTypes.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace rill {

class CustomCommand;
class Camera;
class GroupCommand;
class GroupCommandManager;
class MeshCommand;
class TriangleBatcher;

/// Turns a frame's render commands into GL calls. Nodes add commands while the scene is visited; `render` sorts them,
/// merges neighbouring triangles of one material into single draw calls, and forgets them. Main thread only.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Makes the GL buffers in the current context. Until then `render` draws nothing.
    void initGLView();

    /// Queues a command in the innermost open group. It must stay alive until `render` has run.
    void addCommand(RenderCommand* command) { queueAt(commandGroupStack_.back()).add(command); }

    /// Sends the commands that follow, up to the matching `popGroup`, into a group command's queue.
    void pushGroup(int renderQueueID);
    void popGroup();

    /// For drawing that happens now and then: the renderer owns these commands, and so whatever `callback` has
    /// captured, until it has rendered them. Each costs an allocation. `popGroup` closes the group.
    void addCallback(float globalZOrder, std::function<void()> callback);
    void pushNewGroup(float globalZOrder);

    /// Draws and forgets everything added since the last call.
    void render();
    bool isRendering() const { return isRendering_; }

    /// Clears the colour and depth buffers and leaves depth writes off.
    void clear();
    const Color4F& getClearColor() const { return clearColor_; }
    void setClearColor(const Color4F& color) { clearColor_ = color; }

    /// Whether 2D commands test and write depth.
    void setDepthTest(bool enable);

    /// Has `checkVisibility` cull for this camera as it stands now; null for none. A scene names its default camera
    /// for the length of that camera's pass.
    void setCullingCamera(const Camera* camera);
    /// Whether a box of `size` under `transform` can touch the visible rectangle. Unless the culling camera is the
    /// visiting one, everything can.
    bool checkVisibility(const Mat4& transform, const Size& size) const;

    /// For custom commands: draws vertices straight from memory with the current program, texture and blend function,
    /// and counts the call.
    void drawVertices(DrawMode mode, std::span<const V2F_C4B_T2F> vertices);
    void drawVertices(DrawMode mode, std::span<const V3F_C4B_T2F> vertices);

    /// Statistics since `clearDrawStats`. Code that calls GL itself reports each call with `countDrawCall`.
    std::size_t getDrawnBatches() const { return drawnBatches_; }
    std::size_t getDrawnVertices() const { return drawnVertices_; }
    void countDrawCall(std::size_t vertices) {
        ++drawnBatches_;
        drawnVertices_ += vertices;
    }
    void clearDrawStats() { drawnBatches_ = drawnVertices_ = 0; }

    GroupCommandManager* getGroupCommandManager() const { return groupCommandManager_; }
    /// Appends an empty render queue and returns its id. The group-command manager's to call.
    int createRenderQueue();

private:
    /// What every visibility check of a pass would otherwise work out again.
    struct Culling {
        const Camera* camera = nullptr;
        Mat4 viewProjection;
        Size halfWindow;
        Size halfVisible;
        Vec2 visibleCentre; ///< From the centre of the window.
    };

    RenderQueue& queueAt(int renderQueueID);
    void visitRenderQueue(RenderQueue& queue);
    void applyGroupState(RenderQueue::Group group) const;
    void processCommand(RenderCommand& command);
    void drawMesh(const MeshCommand& mesh);
    void closeMeshBatch();
    void flush();
    void forgetCommands();

    std::vector<std::unique_ptr<RenderQueue>> renderGroups_;
    /// The ids of the open groups' queues, innermost last; the default queue 0 at the bottom.
    std::vector<int> commandGroupStack_{0};
    std::vector<std::unique_ptr<CustomCommand>> ownCallbacks_;
    std::vector<std::unique_ptr<GroupCommand>> ownGroups_;
    std::unique_ptr<TriangleBatcher> batcher_;
    RefPtr<GroupCommandManager> groupCommandManager_;
    const MeshCommand* lastBatchedMeshCommand_ = nullptr;
    RenderQueue::Group currentGroup_{};
    Culling culling_;
    Color4F clearColor_{0, 0, 0, 1};
    std::size_t drawnBatches_ = 0;
    std::size_t drawnVertices_ = 0;
    bool isRendering_ = false;
    bool isDepthTestFor2D_ = false;
};

} // namespace rill
