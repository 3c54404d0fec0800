/*
 * Fills two notebook pages, one of leagues and one of random events, each a table whose rows hold
 * several cards. Each init() loads the page's list, builds the table and sets the header and share
 * texts from NoteManager's figures. The table then asks for a row by index, and tableCellAtIndex()
 * takes a reused row and gives it that row's slice of the list. Row count and slices must agree on
 * the number of cards per row, or entries are lost or a slice starts past the end.
 */
#include "game/notes/book/NoteTableScenes.h"

#include "engine/director/Director.h"
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/note/NoteManager.h"
#include "game/data/story/RandomEventManager.h"
#include "game/notes/book/NoteEventCell.h"
#include "game/notes/book/NoteLeagueCell.h"
#include "game/ui/gauges/CommonStatusHeader.h"
#include "game/ui/share/ShareTextManager.h"

#include <cmath>

namespace bramfin {
namespace {

using rill::extension::TableView;
using rill::extension::TableViewCell;

// The length of each array is also the number of cards per row, so an added position makes the
// rows longer as well.
constexpr float kLeagueColumns[] = {172, 469};
constexpr float kEventColumns[] = {123, 320, 517};

// Rounds up, so a last row that is not full still counts: 5 leagues at 2 per row give (5 + 1) / 2
// = 3 rows, and an empty list gives 0.
int rowCount(std::size_t entries, std::size_t perRow) {
    return static_cast<int>((entries + perRow - 1) / perRow);
}

template <class Entry>
std::span<const Entry> entriesOfRow(const std::vector<Entry>& all, int row, std::size_t perRow) {
    // For 5 entries at 2 per row, row 2 starts at entry 4 and is cut to the 1 entry left. The row
    // must be below rowCount(), since subspan() may not start past the end. The result points into
    // the vector and copies nothing.
    const auto rest = std::span(all).subspan(static_cast<std::size_t>(row) * perRow);
    return rest.first(std::min(perRow, rest.size()));
}

} // namespace

void NoteLeagueRow::setup(std::span<League* const> leagues, Size cellSize, TableView* table) {
    // The row may have been used before, and its old cards would otherwise stay under the new
    // ones.
    removeAllChildren();
    for (std::size_t i = 0; i < leagues.size(); ++i)
        place(this, NoteLeagueCell::create(leagues[i], table), {kLeagueColumns[i], cellSize.height - 105});
}

NoteLeagueScene::NoteLeagueScene()
    : visibleSize_(rill::Director::getInstance()->getVisibleSize()),
      visibleOrigin_(rill::Director::getInstance()->getVisibleOrigin()),
      centerPoint_(visibleOrigin_ + Vec2(visibleSize_.width / 2, visibleSize_.height / 2)) {}

bool NoteLeagueScene::init() {
    if (!TownDetailSceneBase::init())
        return false;
    const NoteManager* notes = NoteManager::create();
    setHeader("images/town_detail_collection_victory_title_icon.png", text("note_league_scene_title", "優勝"),
              text("note_league_scene_desc", "いままでに 挑戦した リーグの\n優勝したトロップを 見れるよ"),
              format(text("note_league_desc_small", "リーグコンプリート: %d%%"), notes->getLeagueCompletePercent()),
              true);
    // Loaded before the table is made, so that the table finds the real row count whenever it
    // asks.
    leagues_ = LeagueManager::getInstance()->getLeagues();
    setTableView(addTable(this, {centerPoint_.x - 320, 100, 640, 666}, this));
    getStatusHeader()->setShareText(replaceTag(ShareTextManager::getInstance()->getCollectionLeagueTopText(),
                                               "league_num", notes->getClearedLeagueCount()));
    return true;
}

int NoteLeagueScene::numberOfCellsInTableView(TableView*) {
    return rowCount(leagues_.size(), std::size(kLeagueColumns));
}

TableViewCell* NoteLeagueScene::tableCellAtIndex(TableView* table, int index) {
    auto* row = reusedCell<NoteLeagueRow>(table);
    row->setup(entriesOfRow(leagues_, index, std::size(kLeagueColumns)), cellSizeForTable(table), table);
    return row;
}

void NoteEventRow::setup(std::span<RandomEvent* const> events, Size cellSize, TableView* table) {
    removeAllChildren();
    for (std::size_t i = 0; i < events.size(); ++i)
        place(this, NoteEventCell::create(events[i], table), {kEventColumns[i], cellSize.height - 111});
}

NoteEventScene::NoteEventScene()
    : visibleSize_(rill::Director::getInstance()->getVisibleSize()),
      visibleOrigin_(rill::Director::getInstance()->getVisibleOrigin()),
      centerPoint_(visibleOrigin_ + Vec2(visibleSize_.width / 2, visibleSize_.height / 2)) {}

bool NoteEventScene::init() {
    if (!TownDetailSceneBase::init())
        return false;
    const NoteManager* notes = NoteManager::create();
    setHeader("images/town_detail_collection_event_title_icon.png", text("note_event_scene_title", "イベント"),
              text("note_event_scene_desc", "いままでに おきた イベントを\n記録しているよ"),
              format(text("note_event_desc_small", "イベントコンプリート: %d%%"), notes->getEventCompletePercent()),
              true);
    events_ = RandomEventManager::getInstance()->getAllEventList();
    setTableView(addTable(this, {centerPoint_.x - 320, 100, 640, 666}));
    // getTableView() gives the table only after setTableView(), so this line has to follow it.
    getTableView()->setDelegate(this);
    getStatusHeader()->setShareText(replaceTag(ShareTextManager::getInstance()->getCollectionEventTopText(),
                                               "found_event_num", notes->getFoundEventCount()));
    return true;
}

int NoteEventScene::numberOfCellsInTableView(TableView*) {
    // Rounds up like rowCount(): 7 events give 2.33 and so 3 rows. The 3 has to match the length
    // of kEventColumns, which cuts the slices.
    return static_cast<int>(std::ceil(static_cast<float>(events_.size()) / 3.0f));
}

TableViewCell* NoteEventScene::tableCellAtIndex(TableView* table, int index) {
    auto* row = reusedCell<NoteEventRow>(table);
    row->setup(entriesOfRow(events_, index, std::size(kEventColumns)), cellSizeForTable(table), table);
    return row;
}

} // namespace bramfin
