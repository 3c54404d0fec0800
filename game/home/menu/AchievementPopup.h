#pragma once

#include "game/home/menu/ListPopup.h"

namespace bramfin {

class AchievementData;
class MyMenuItem;

/// One achievement: how far it has come, and the button that claims its reward.
class AchievementCell : public rill::extension::TableViewCell {
public:
    /// The cell's button answers only within `table`: a row scrolled out of it is hidden, not gone.
    void setData(AchievementData* data, Size size, Node* table);

private:
    void refresh();
    void makeNormalView();
    /// For the achievement that counts the rewards of all the others.
    void makeAllCountView();
    void addClaimButton(Node* card, std::string_view file, Vec2 position, Vec2 captionPosition);
    void getReward(MyMenuItem* button);

    AchievementData* data_ = nullptr;
    Node* table_ = nullptr;
    /// Held by the all-count view, which follows every claim. It is bound to the cell, and goes with it.
    rill::EventListener* rewardListener_ = nullptr;
};

class AchievementPopup : public TablePopup {
public:
    static AchievementPopup* create() { return rill::make<AchievementPopup>(); }
    bool init() override;

    int numberOfCellsInTableView(TableView* table) override;
    TableViewCell* tableCellAtIndex(TableView* table, int index) override;
    /// Only the button in a row answers.
    void tableCellTouched(TableView*, TableViewCell*) override {}
};

} // namespace bramfin
