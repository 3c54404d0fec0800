#pragma once

#include "engine/renderer/RenderCommand.h"

#include <memory>
#include <vector>

namespace rill {

/// Hands out the ids of a renderer's queues, last returned first. Id 0 is the default queue and is never given out.
class GroupCommandManager {
public:
    int getGroupID();
    void releaseGroupID(int id) { unusedIDs_.push_back(id); }

private:
    std::vector<int> unusedIDs_;
    int lastID_ = 0;
};

/// Stands for a render queue of its own, which is drawn where the command stands, whatever the global z orders inside
/// it. Add the command, `pushGroup` its queue, add the contents, `popGroup`.
class GroupCommand : public RenderCommand {
public:
    GroupCommand();
    ~GroupCommand();
    GroupCommand(const GroupCommand&) = delete;
    GroupCommand& operator=(const GroupCommand&) = delete;

    void init(float globalZOrder) { setGlobalOrder(globalZOrder); }
    int getRenderQueueID() const { return renderQueueID_; }

private:
    // Shared, because a node may outlive the director and its renderer.
    std::shared_ptr<GroupCommandManager> manager_;
    int renderQueueID_;
};

} // namespace rill
