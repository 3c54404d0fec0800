#pragma once

#include "engine/renderer/RenderCommand.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace rill {

/// The commands of one frame or one group command, in the five groups that are drawn one after the other.
class RenderQueue {
public:
    enum class Group { GLOBALZ_NEG, OPAQUE_3D, TRANSPARENT_3D, GLOBALZ_ZERO, GLOBALZ_POS };
    static constexpr std::array kGroups{Group::GLOBALZ_NEG, Group::OPAQUE_3D, Group::TRANSPARENT_3D,
                                        Group::GLOBALZ_ZERO, Group::GLOBALZ_POS};

    void add(RenderCommand* command) { listOf(groupOf(*command)).push_back(command); }

    /// Orders the groups off z 0 by global z and the transparent 3D group farthest first. Ties keep the order of
    /// adding.
    void sort();

    /// Forgets the commands and keeps the storage.
    void clear();

    /// Notes the driver's culling, depth test and depth writing, which drawing the groups changes.
    void saveRenderState();
    /// Puts them back, in the driver and in the default state block.
    void restoreRenderState() const;

    std::span<RenderCommand* const> commands(Group group) const { return lists_[static_cast<std::size_t>(group)]; }

private:
    static Group groupOf(const RenderCommand& command) {
        if (command.getGlobalOrder() < 0) {
            return Group::GLOBALZ_NEG;
        }
        if (command.getGlobalOrder() > 0) {
            return Group::GLOBALZ_POS;
        }
        if (!command.is3D()) {
            return Group::GLOBALZ_ZERO;
        }
        return command.isTransparent() ? Group::TRANSPARENT_3D : Group::OPAQUE_3D;
    }

    std::vector<RenderCommand*>& listOf(Group group) { return lists_[static_cast<std::size_t>(group)]; }

    struct SortEntry {
        float key;
        std::size_t arrival;
        RenderCommand* command;
    };

    void sortBy(Group group, float (*keyOf)(const RenderCommand&));

    std::array<std::vector<RenderCommand*>, kGroups.size()> lists_;
    bool isCullEnabled_ = false;
    bool isDepthEnabled_ = false;
    bool isDepthWriteEnabled_ = false;
    std::vector<SortEntry> sortEntries_;
};

} // namespace rill
