/*
 * Defines two notebook pages that show their cards through a table, and the rows that the table
 * reuses. Each scene is the data source and delegate of its own table, and answers its questions
 * from the list that init() loads and from a fixed row size. An index from the table therefore
 * means a row and not a single league or event.
 */
#pragma once

#include "game/ui/town/TownDetailSceneBase.h"

#include <span>

namespace bramfin {

class League;
class RandomEvent;

/// Up to two leagues, side by side.
class NoteLeagueRow : public rill::extension::TableViewCell {
public:
    // May be called again on the same row, and replaces its cards each time. The span is read only
    // during the call, and must hold no more entries than the row has columns.
    void setup(std::span<League* const> leagues, Size cellSize, rill::extension::TableView* table);
};

/// The notebook's page of champions, one for each normal league. Its cards take their own taps.
class NoteLeagueScene : public TownDetailSceneBase,
                        public rill::extension::TableViewDataSource,
                        public rill::extension::TableViewDelegate {
public:
    static rill::Scene* createScene() { return makeScene<NoteLeagueScene>(); }
    static NoteLeagueScene* create() { return rill::make<NoteLeagueScene>(); }
    NoteLeagueScene();
    bool init() override;

    Size cellSizeForTable(rill::extension::TableView*) override { return cellSize_; }
    rill::extension::TableViewCell* tableCellAtIndex(rill::extension::TableView* table, int index) override;
    int numberOfCellsInTableView(rill::extension::TableView* table) override;
    void tableCellTouched(rill::extension::TableView*, rill::extension::TableViewCell*) override {}
    void scrollViewDidScroll(rill::extension::ScrollView*) override {}
    void scrollViewDidZoom(rill::extension::ScrollView*) override {}

    virtual rill::extension::TableView* getTableView() const { return tableView_.get(); }
    // The RefPtr shares ownership of the table, so the pointer stays valid even if the table
    // leaves the scene's tree.
    virtual void setTableView(rill::extension::TableView* tableView) { tableView_ = tableView; }

private:
    Size visibleSize_;
    Vec2 visibleOrigin_;
    // Computed from the two members above in the constructor, and so declared after them.
    Vec2 centerPoint_;
    rill::RefPtr<rill::extension::TableView> tableView_;
    // As wide as the table, which is also 640. The height is the distance between rows, and the
    // cards are placed down from it, at 260 - 105 = 155.
    Size cellSize_{640, 260};
    // The leagues are not deleted here. The table's row indexes refer to this list, so a change to
    // it calls for a reload of the table.
    std::vector<League*> leagues_;
};

/// Up to three events, side by side.
class NoteEventRow : public rill::extension::TableViewCell {
public:
    // Calls Node's init() by name, so an init() of TableViewCell itself would not run for these
    // rows.
    bool init() override { return Node::init(); }
    void setup(std::span<RandomEvent* const> events, Size cellSize, rill::extension::TableView* table);
};

/// The notebook's page of random events, three to a row. Its cards take their own taps.
class NoteEventScene : public TownDetailSceneBase,
                       public rill::extension::TableViewDataSource,
                       public rill::extension::TableViewDelegate {
public:
    static rill::Scene* createScene() { return makeScene<NoteEventScene>(); }
    static NoteEventScene* create() { return rill::make<NoteEventScene>(); }
    NoteEventScene();
    bool init() override;

    Size cellSizeForTable(rill::extension::TableView*) override { return cellSize_; }
    rill::extension::TableViewCell* tableCellAtIndex(rill::extension::TableView* table, int index) override;
    int numberOfCellsInTableView(rill::extension::TableView* table) override;
    void tableCellTouched(rill::extension::TableView*, rill::extension::TableViewCell*) override {}
    void scrollViewDidScroll(rill::extension::ScrollView*) override {}
    void scrollViewDidZoom(rill::extension::ScrollView*) override {}

    virtual rill::extension::TableView* getTableView() const { return tableView_.get(); }
    virtual void setTableView(rill::extension::TableView* tableView) { tableView_ = tableView; }

private:
    Size visibleSize_;
    Vec2 visibleOrigin_;
    Vec2 centerPoint_;
    rill::RefPtr<rill::extension::TableView> tableView_;
    std::vector<RandomEvent*> events_;
    // Cards are placed at 285 - 111 = 174 above the row's lower edge, so a new height moves them
    // too.
    Size cellSize_{640, 285};
};

} // namespace bramfin
