#pragma once

#include "game/ui/town/TownDetailSceneBase.h"

#include <span>

namespace bramfin {

class League;
class RandomEvent;

/// Up to two leagues, side by side.
class NoteLeagueRow : public rill::extension::TableViewCell {
public:
    void setup(std::span<League* const> leagues, Size cellSize, rill::extension::TableView* table);
};

/// The notebook's page of champions, one for each normal league.
class NoteLeagueScene : public TownDetailSceneBase, private rill::extension::TableViewDataSource {
public:
    static rill::Scene* createScene() { return makeScene<NoteLeagueScene>(); }
    bool init() override;

private:
    int numberOfCellsInTableView(rill::extension::TableView* table) override;
    Size cellSizeForTable(rill::extension::TableView*) override { return {640, 260}; }
    rill::extension::TableViewCell* tableCellAtIndex(rill::extension::TableView* table, int index) override;

    std::vector<League*> leagues_;
};

/// Up to three events, side by side.
class NoteEventRow : public rill::extension::TableViewCell {
public:
    void setup(std::span<RandomEvent* const> events, Size cellSize, rill::extension::TableView* table);
};

/// The notebook's page of random events.
class NoteEventScene : public TownDetailSceneBase, private rill::extension::TableViewDataSource {
public:
    static rill::Scene* createScene() { return makeScene<NoteEventScene>(); }
    bool init() override;

private:
    int numberOfCellsInTableView(rill::extension::TableView* table) override;
    Size cellSizeForTable(rill::extension::TableView*) override { return {640, 285}; }
    rill::extension::TableViewCell* tableCellAtIndex(rill::extension::TableView* table, int index) override;

    std::vector<RandomEvent*> events_;
};

} // namespace bramfin
