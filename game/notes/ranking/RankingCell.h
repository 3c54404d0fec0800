#pragma once

#include "engine/widgets/TableView.h"
#include "game/services/social/FBManager.h"

namespace bramfin {

/// One line of the ranking: place, picture, name and best jump.
class RankingCell : public rill::extension::TableViewCell {
public:
    bool init() override { return TableViewCell::init(); }

    /// `index` counts from 0. A picture is downloaded only for a line that stays in view for a moment.
    void initCell(FBManager::FBUserData record, int index, rill::Size cellSize);

private:
    void loadPicture();
    void showPicture(rill::Texture2D* texture, std::uint64_t fbid);

    rill::Size cellSize_;
    rill::Node* content_ = nullptr;
    std::unique_ptr<FBManager> pictureLoader_;
    FBManager::FBUserData record_;
    /// The wait before a picture is asked for, while it runs.
    rill::Action* pendingPicture_ = nullptr;
};

} // namespace bramfin
