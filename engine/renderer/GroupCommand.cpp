/*
 * Recycles render queue ids through a stack: a command takes one when constructed and pushes it
 * back when destroyed.
 */
#include "engine/renderer/GroupCommand.h"

#include "engine/director/Director.h"
#include "engine/renderer/Renderer.h"

namespace rill {

int GroupCommandManager::getGroupID() {
    if (unusedIDs_.empty())
        return renderer_->createRenderQueue();
    const int id = unusedIDs_.back();
    unusedIDs_.pop_back();
    return id;
}

GroupCommand::GroupCommand()
    : RenderCommand(Type::GROUP_COMMAND),
      manager_(Director::getInstance()->getRenderer()->getGroupCommandManager()),
      renderQueueID_(manager_->getGroupID()) {}

void GroupCommand::init(float globalZOrder) {
    setGlobalOrder(globalZOrder);
    // Giving back before taking avoids a needless new queue: with 3 free and 5 held, 5 is pushed
    // and popped again.
    manager_->releaseGroupID(renderQueueID_);
    renderQueueID_ = manager_->getGroupID();
}

GroupCommand::~GroupCommand() {
    manager_->releaseGroupID(renderQueueID_);
}

} // namespace rill
