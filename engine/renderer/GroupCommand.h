#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/renderer/RenderCommand.h"

#include <vector>

namespace rill {

class Renderer;

/// Hands out the ids of a renderer's queues, last returned first, and has the renderer make a new queue when none is
/// free. Id 0 is the default queue and is never given out.
class GroupCommandManager : public Ref {
public:
    explicit GroupCommandManager(Renderer& renderer) : renderer_(&renderer) {}

    int getGroupID();
    void releaseGroupID(int id) { unusedIDs_.push_back(id); }

    /// The renderer is going away; ids may still be given back.
    void forgetRenderer() { renderer_ = nullptr; }

private:
    Renderer* renderer_;
    std::vector<int> unusedIDs_;
};

/// Stands for a render queue of its own, which is drawn where the command stands, whatever the global z orders inside
/// it. Add the command, `pushGroup` its queue, add the contents, `popGroup`.
class GroupCommand : public RenderCommand {
public:
    GroupCommand();
    ~GroupCommand();
    GroupCommand(const GroupCommand&) = delete;
    GroupCommand& operator=(const GroupCommand&) = delete;

    /// Gives the queue id back and takes one again, which is the same one unless others were given back since.
    void init(float globalZOrder);
    int getRenderQueueID() const { return renderQueueID_; }

private:
    // Retained, because a node may outlive the director and its renderer: its destructor still gives its id back.
    RefPtr<GroupCommandManager> manager_;
    int renderQueueID_;
};

} // namespace rill
