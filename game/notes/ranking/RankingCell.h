#pragma once

#include "engine/widgets/TableView.h"
#include "game/services/social/FBManager.h"

namespace bramfin {

/// One line of the ranking: place, picture, name and best jump.
class RankingCell : public rill::extension::TableViewCell {
public:
    /// `index` counts from 0. A picture is downloaded only for a line that stays in view for a moment.
    void initCell(const FBManager::FBUserData& record, int index, rill::Size cellSize);

private:
    void loadPicture();
    void showPicture(rill::Texture2D* texture, std::uint64_t fbid);

    rill::Node* content_ = nullptr;
    FBManager pictureLoader_;
    std::uint64_t fbid_ = 0;
};

} // namespace bramfin
