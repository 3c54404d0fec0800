#pragma once

#include "engine/scene/Layer.h"
#include "game/ui/Layout.h"

#include <string_view>

namespace bramfin {

class Competition;

/// The list of what the first win of each announced match in the current league gives, with the master's on top.
class MapRewardLayer : public rill::Layer {
public:
    static MapRewardLayer* create() { return rill::make<MapRewardLayer>(); }
    bool init() override;

    /// Fills the container with a row for each announced match, the first at the bottom.
    void buildList();
    Node* createRow(const Competition& match);
    Node* createRewardCell(bool obtained, std::string_view image, std::string_view title, std::string_view body);

private:
    const VisibleArea visible_;
    Node* container_ = nullptr;
};

} // namespace bramfin
