/*
 * Sorts the queued commands of a frame and saves and restores the GL switches around drawing.
 * Three of the five groups are sorted; opaque 3D commands and flat ones at global z 0 keep the
 * order of adding.
 */
#include "engine/renderer/RenderQueue.h"

#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/OpenGL.h"
#include "engine/renderer/RenderState.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace rill {

void RenderQueue::sort() {
    // NaN needs no check here: it compares neither below nor above 0, so add files such a command
    // outside the two groups sorted by this key.
    const auto globalOrder = [](const RenderCommand& command) { return command.getGlobalOrder(); };
    // A NaN key would leave the sort without an order; such a command sorts as if at the camera.
    const auto nearness = [](const RenderCommand& command) {
        // Negation turns an ascending sort into farthest first: depths 2 and 9 give keys -2 and
        // -9, so 9 comes first.
        return std::isnan(command.getDepth()) ? 0 : -command.getDepth();
    };
    sortBy(Group::GLOBALZ_NEG, globalOrder);
    sortBy(Group::TRANSPARENT_3D, nearness);
    sortBy(Group::GLOBALZ_POS, globalOrder);
}

void RenderQueue::saveRenderState() {
    isCullEnabled_ = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
    isDepthEnabled_ = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    GLboolean depthWrite = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    isDepthWriteEnabled_ = depthWrite == GL_TRUE;
}

// Expects an earlier saveRenderState; otherwise all three switches are turned off.
void RenderQueue::restoreRenderState() const {
    RenderState::StateBlock* const block = RenderState::StateBlock::getDefault();
    if (isCullEnabled_)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    if (isDepthEnabled_)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    glDepthMask(isDepthWriteEnabled_ ? GL_TRUE : GL_FALSE);
    // The block's setters only record, so GL is set directly above and the block is kept in step
    // here.
    if (block) {
        block->setCullFace(isCullEnabled_);
        block->setDepthTest(isDepthEnabled_);
        block->setDepthWrite(isDepthWriteEnabled_);
    }
    if (isDepthWriteEnabled_)
        GL::noteDepthWritable();
}

void RenderQueue::clear() {
    for (auto& list : lists_)
        list.clear();
}

// std::stable_sort would allocate in every frame.
void RenderQueue::sortBy(Group group, float (*keyOf)(const RenderCommand&)) {
    auto& list = listOf(group);
    if (list.size() < 2)
        return;
    sortEntries_.clear();
    for (RenderCommand* command : list)
        sortEntries_.push_back({keyOf(*command), sortEntries_.size(), command});
    // Arrival breaks ties: keys 1, 0, 1 come out as arrivals 1, 0, 2.
    std::sort(sortEntries_.begin(), sortEntries_.end(), [](const SortEntry& a, const SortEntry& b) {
        return std::tie(a.key, a.arrival) < std::tie(b.key, b.arrival);
    });
    std::transform(sortEntries_.begin(), sortEntries_.end(), list.begin(),
                   [](const SortEntry& entry) { return entry.command; });
}

} // namespace rill
