/*
 * Checks the notebook's pattern, league and event pages, and the title of the status page:
 * outlines, plates, list and table layout, text sizes in each language, and which touches open an
 * entry. A test runs a page as the current scene, then searches its nodes for labels, cells or the
 * scrolling list. The touch tests set progress and new flags in the shared managers before
 * building the page, scroll an entry across the list's lower edge, and compare popup, badge and
 * flag afterwards.
 */
#include "game/notes/book/NotePatternScene.h"

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "game/base/LanguageUtils.h"
#include "game/base/Text.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/note/PatternHistory.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/story/RandomEventManager.h"
#include "game/notes/book/NoteBramfinStatusScene.h"
#include "game/notes/book/NoteDetailPopups.h"
#include "game/notes/book/NoteEventCell.h"
#include "game/notes/book/NoteLeagueCell.h"
#include "game/notes/book/NoteTableScenes.h"
#include "tests/support/ScreenTest.h"

#include <algorithm>
#include <map>

namespace bramfin::test {
namespace {

using NotePatternSceneTest = ScreenTest;

TEST_F(NotePatternSceneTest, TheNotebooksPagesPutAThickerOutlineBehindTheirTitleAndDescription) {
    const struct {
        // A function rather than a finished scene, so each page is made just before it runs.
        std::function<rill::Scene*()> page;
        std::string_view title;
        std::string_view description;
    } pages[] = {
        {[] { return NotePatternScene::createScene(); }, "note_pattern_scene_title", "note_pattern_scene_desc"},
        {[] { return NoteLeagueScene::createScene(); }, "note_league_scene_title", "note_league_scene_desc"},
        {[] { return NoteEventScene::createScene(); }, "note_event_scene_title", "note_event_scene_desc"},
    };
    for (const auto& [page, title, description] : pages) {
        runScene(page());
        for (const std::string_view key : {title, description}) {
            SCOPED_TRACE(key);
            Label* label = labelSaying(screen(), text(key, ""));
            ASSERT_NE(label, nullptr);
            // The outlined copy says the same words as its owner, so the search may return either
            // one. Stepping up from a copy makes the count below start at the owner in both cases.
            if (auto* owner = dynamic_cast<Label*>(label->getParent()))
                label = owner;
            int copies = 0;
            for (const Node* child : label->getChildren()) {
                const auto* copy = dynamic_cast<const Label*>(child);
                // Adds one for a child label with the same words, a negative z-order and an
                // outline. The null check comes first because children of other types fail the
                // cast.
                copies += copy && copy->getString() == label->getString() && copy->getLocalZOrder() < 0 &&
                          copy->getTTFConfig().outlineSize > 0;
            }
            // Zero would mean the outline is missing, and two that it was added twice.
            EXPECT_EQ(copies, 1);
        }
    }
}

TEST_F(NotePatternSceneTest, TheNotebooksPageTitlesStayWithinTheirPlatesInEveryLanguage) {
    const struct {
        std::function<rill::Scene*()> page;
        std::string_view title;
    } pages[] = {
        {[] { return NotePatternScene::createScene(); }, "note_pattern_scene_title"},
        {[] { return NoteLeagueScene::createScene(); }, "note_league_scene_title"},
        {[] { return NoteEventScene::createScene(); }, "note_event_scene_title"},
        {[] { return NoteBramfinStatusScene::createScene(); }, "note_home_scene_status"},
    };
    // The title's picture is its plate; the outline may blend into the rim, but not run off it.
    constexpr float kPlateLeft = 0, kPlateRight = 126;
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        // Must come before the page is made, since the title is looked up in the language picked
        // here.
        LanguageUtils::setPickedLanguage(language.language);
        for (const auto& [page, title] : pages) {
            SCOPED_TRACE(format("%s %s", std::string(title).c_str(), std::string(language.stringFile).c_str()));
            runScene(page());
            Label* label = labelSaying(screen(), text(title, ""));
            ASSERT_NE(label, nullptr);
            // A copy's box would be measured in its owner's space instead of the plate's, so the
            // owner is measured.
            if (auto* owner = dynamic_cast<Label*>(label->getParent()))
                label = owner;
            // The box is in the coordinates of the label's parent, the plate, which is why the
            // limits start at 0 and not at a place on the screen.
            const rill::Rect box = label->getBoundingBox();
            EXPECT_GE(box.getMinX(), kPlateLeft);
            EXPECT_LE(box.getMaxX(), kPlateRight);
        }
    }
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(NotePatternSceneTest, TheChampionsStandTwoToARowOfTheirTableAndAnOddOneStartsTheLastRowAlone) {
    runScene(NoteLeagueScene::createScene());
    auto* page = find<NoteLeagueScene>();
    ASSERT_NE(page, nullptr);
    rill::extension::TableView* table = page->getTableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getPosition(), Vec2(106, 100));
    EXPECT_EQ(table->getViewSize(), Size(640, 666));
    // The cast picks out the page's delegate part, whose address can differ from that of the page
    // itself.
    EXPECT_EQ(table->getDelegate(), static_cast<rill::extension::TableViewDelegate*>(page));
    const auto leagues = static_cast<int>(LeagueManager::getInstance()->getLeagues().size());
    const int rows = table->getDataSource()->numberOfCellsInTableView(table);
    // Two to a row, rounded up: 7 leagues give 8 / 2 = 4 rows, and 8 give 9 / 2 = 4 as well.
    EXPECT_EQ(rows, (leagues + 1) / 2);
    EXPECT_EQ(table->getDataSource()->cellSizeForTable(table), Size(640, 260));

    // The row is asked of the data source directly, so it need not be scrolled into sight.
    rill::extension::TableViewCell* last = table->getDataSource()->tableCellAtIndex(table, rows - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getChildrenCount(), leagues % 2 == 1 ? 1U : 2U);
    // The first card keeps the left column even when it is alone. Its height is measured from the
    // row's lower edge: 260 - 105 = 155.
    EXPECT_EQ(last->getChildren().front()->getPosition(), Vec2(172, 260 - 105));
}

TEST_F(NotePatternSceneTest, OnlyAStillTouchOnAFoundPatternThatEndsInTheListsSightOpensItsDetail) {
    // The cell of a pattern, told by its number plate.
    const std::function<NotePatternCell*(Node*, int)> cellNumbered = [&](Node* node, int number) -> NotePatternCell* {
        if (auto* cell = dynamic_cast<NotePatternCell*>(node))
            return labelSaying(cell, format("No.%d", number)) ? cell : nullptr;
        for (Node* child : node->getChildren()) {
            if (NotePatternCell* cell = cellNumbered(child, number))
                return cell;
        }
        return nullptr;
    };
    // Pattern 4 is found, pattern 2 is not; both are new. The list is scrolled so that its lower edge cuts across
    // their line.
    PatternHistory().addPattern(4);
    // The heights also fix how far the finger moves: from -4 to 4 is 8 points, still a tap, while
    // from 30 to 45 is 15 points, a drag.
    const struct {
        const char* what;
        int pattern;
        float from; ///< Heights above the list's lower edge, at the cell's middle across.
        float to;
        bool opens;
    } cases[] = {
        {"a still tap", 4, 30, 30, true},
        {"a touch begun on the part out of sight, ended in sight", 4, -4, 4, true},
        {"a touch ended out of sight", 4, 4, -4, false},
        {"a drag of more than ten points", 4, 30, 45, false},
        {"a locked pattern", 2, 30, 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again in each round, because a case that opens the detail clears the flag of its
        // pattern. The page is built afterwards, so that its cells get their badges.
        for (const int id : {2, 4})
            NewFlagManager::getInstance()->setNotePatternItemFlag(id);
        runScene(NotePatternScene::createScene());
        step();
        auto* list = find<rill::extension::ScrollView>();
        NotePatternCell* cell = cellNumbered(screen(), c.pattern);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(cell, nullptr);
        // Without a badge at the start, its absence at the end would prove nothing.
        ASSERT_NE(cell->getChildByName("newIcon"), nullptr);
        const float edge = list->convertToWorldSpace(Vec2()).y;
        // Moves the content so that the cell's bottom lies 50 below the list's lower edge. With
        // the cell at 300 and the edge at 100, the offset drops by 300 - 100 + 50 = 250, which
        // brings the cell's bottom to 50. A touch at -4 then still falls on the cell, 46 above its
        // bottom, but outside the list's view.
        list->setContentOffset(list->getContentOffset() - Vec2(0, cell->convertToWorldSpace(Vec2()).y - edge + 50));
        const float x = cell->convertToWorldSpace(cell->getContentSize().center()).x;
        touchDown({x, edge + c.from});
        // For a still tap this move goes to the point where the touch began, so it covers no
        // distance.
        touchMove({x, edge + c.to});
        touchUp({x, edge + c.to});
        settle();
        // Popup, badge and flag must agree: opening the detail removes the badge and clears the
        // flag, and a refused touch leaves both as they were.
        EXPECT_EQ(find<NotePatternDetailPopup>() != nullptr, c.opens);
        EXPECT_EQ(cell->getChildByName("newIcon") == nullptr, c.opens);
        EXPECT_EQ(NewFlagManager::getInstance()->getNotePatternItemFlag(c.pattern), !c.opens);
    }
}

TEST_F(NotePatternSceneTest, OnlyAStillTouchOnAChampionOrAMetEventThatEndsInTheTablesSightOpensIt) {
    // The first league is won, the second under way; the first event has been met. All are new.
    LeagueManager* leagues = LeagueManager::getInstance();
    ASSERT_TRUE(leagues->getCurrentLeague()->saveVictoryRecord(1234));
    // Comes after the record is saved, because both calls concern the current league: the first is
    // won before the second gets under way.
    ASSERT_TRUE(leagues->advanceLeague());
    ASSERT_TRUE(RandomEventManager::getInstance()->getAllEventList().front()->incrementCount());
    // The events' flags go by id, so the id of the met event is kept for setting and reading its
    // flag.
    const int eventId = RandomEventManager::getInstance()->getAllEventList().front()->getId();

    NewFlagManager* flags = NewFlagManager::getInstance();
    // What differs between the two pages, so that one loop can run the cases of both.
    struct Page {
        std::function<rill::Scene*()> make;
        std::function<void()> setFlags;
        std::function<bool(int column)> isNew; ///< The flag of the entry in that column of the first row.
        std::function<bool()> opened;
    };
    // League ids start at 1 and columns at 0, so column 1 reads the flag of league 2, the one
    // under way.
    const Page champions{
        [] { return NoteLeagueScene::createScene(); },
        [=] {
            for (const int id : {1, 2})
                flags->setNoteLeagueItemFlag(id);
        },
        [=](int column) { return flags->getNoteLeagueItemFlag(column + 1); },
        [] { return find<NodeLeagueDetailPopup>() != nullptr; },
    };
    // The column is ignored, as the event cases touch just the first card. This relies on the
    // first event of the manager's list standing first in the table.
    const Page events{
        [] { return NoteEventScene::createScene(); },
        [=] { flags->setNoteEventItemFlag(eventId); },
        [=](int) { return flags->getNoteEventItemFlag(eventId); },
        [] { return find<NoteEventDetailPopup>() != nullptr; },
    };
    const struct {
        const char* what;
        const Page& page;
        int column; ///< Of the first row.
        float from; ///< Heights above the table's lower edge, at the card's middle across.
        float to;
        bool opens;
    } cases[] = {
        {"a still tap on a champion", champions, 0, 30, 30, true},
        {"a touch begun on the part out of sight, ended in sight", champions, 0, -4, 4, true},
        {"a touch ended out of sight", champions, 0, 4, -4, false},
        {"a drag of more than ten points", champions, 0, 30, 45, false},
        {"a still tap on the league under way", champions, 1, 30, 30, false},
        {"a still tap on a met event", events, 0, 30, 30, true},
        {"a touch on a met event ended out of sight", events, 0, 4, -4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs before the scene is made, so that the cards are built with their badges, and again
        // in each round, since an opened entry loses its flag.
        c.page.setFlags();
        runScene(c.page.make());
        step();
        auto* table = find<rill::extension::TableView>();
        ASSERT_NE(table, nullptr);
        rill::extension::TableViewCell* row = table->cellAtIndex(0);
        ASSERT_NE(row, nullptr);
        // Guards the access by column below, which needs a card at that index.
        ASSERT_GT(row->getChildrenCount(), static_cast<std::size_t>(c.column));
        auto* card = dynamic_cast<TouchableSprite*>(row->getChildren().at(c.column));
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->getChildByName("newIcon"), nullptr);
        // The table is scrolled so that its lower edge cuts across the first row's cards.
        const float edge = table->convertToWorldSpace(Vec2()).y;
        // Puts the card's bottom 50 below the table's lower edge, by the same sum as for the
        // patterns' list.
        table->setContentOffset(table->getContentOffset() - Vec2(0, card->convertToWorldSpace(Vec2()).y - edge + 50));
        // Scrolling can make a table drop or reuse its rows. The card found above may be used
        // further only while its row is still row 0.
        ASSERT_EQ(table->cellAtIndex(0), row);
        const float x = card->convertToWorldSpace(card->getContentSize().center()).x;
        touchDown({x, edge + c.from});
        touchMove({x, edge + c.to});
        touchUp({x, edge + c.to});
        settle();
        EXPECT_EQ(c.page.opened(), c.opens);
        // As with the patterns, badge and flag must go exactly when the detail opens.
        EXPECT_EQ(card->getChildByName("newIcon") == nullptr, c.opens);
        EXPECT_EQ(c.page.isNew(c.column), !c.opens);
    }
}

TEST_F(NotePatternSceneTest, ThePatternsStandGroupByGroupInTheListFromItsTop) {
    runScene(NotePatternScene::createScene());
    auto* list = find<rill::extension::ScrollView>();
    ASSERT_NE(list, nullptr);
    Node* container = list->getContainer();
    const float height = container->getContentSize().height;
    EXPECT_EQ(container->getContentSize().width, 640);
    EXPECT_EQ(list->getPosition(), Vec2(106, 100));
    EXPECT_EQ(list->getViewSize(), Size(640, 666));
    // The offset places the container's lower edge relative to the view's. A container 2000 high
    // needs 666 - 2000 = -1334 for the two tops to meet.
    EXPECT_EQ(list->getContentOffset(), Vec2(0, 666 - height)) << "the top shows first";

    // The headlines and the cells stand in the container itself, the first group at its top.
    std::vector<Node*> headlines;
    std::map<int, NotePatternCell*> cells; // By the number on the plate.
    for (Node* child : container->getChildren()) {
        // Cells are sorted out before the sprite test, so that a cell which is itself a sprite is
        // not taken for a headline.
        if (auto* cell = dynamic_cast<NotePatternCell*>(child)) {
            // The plate is read by trying each number in turn. A cell numbered above 99 would not
            // enter the map.
            for (int number = 1; number <= 99; ++number) {
                if (labelSaying(cell, format("No.%d", number)))
                    cells[number] = cell;
            }
        } else if (dynamic_cast<Sprite*>(child)) {
            headlines.push_back(child);
        }
    }
    ASSERT_GE(headlines.size(), 2U);
    // Orders the headlines from the top down, as heights grow upwards, so that index 0 is the
    // first group's whatever the order of the children.
    std::ranges::sort(headlines, std::ranges::greater(), [](const Node* node) { return node->getPositionY(); });
    const float headlineHalf = headlines[0]->getContentSize().height / 2;
    // The position is the headline's middle, so its upper edge lies 12 below the container's top.
    EXPECT_EQ(headlines[0]->getPosition(), Vec2(320, height - 12 - headlineHalf));

    const std::vector<FishingManager::PatternData> all = FishingManager::create()->getAllPatterns();
    const int firstGroup = all.front().groupId;
    const auto inFirstGroup = std::ranges::count(all, firstGroup, &FishingManager::PatternData::groupId);
    // Three patterns to a line, rounded up: 7 patterns give 9 / 3 = 3 lines.
    const auto lines = static_cast<float>((inFirstGroup + 2) / 3);
    // A group takes 295 for each line and 81 besides. With 3 lines that is 966, so the second
    // headline stands 966 below the first.
    EXPECT_EQ(headlines[1]->getPosition(), Vec2(320, height - (lines * 295 + 81) - 12 - headlineHalf));
    // The middles of the three columns, 197 apart, with the second at the middle of the 640 width.
    const float columns[] = {123, 320, 517};
    // Checks the first line alone, and fewer than three cells if the group is smaller.
    for (int k = 0; k < static_cast<int>(std::min<std::ptrdiff_t>(inFirstGroup, 3)); ++k) {
        SCOPED_TRACE(k);
        // Needed before the lookup below, because indexing a map with an absent key would add a
        // null cell.
        ASSERT_EQ(cells.count(all[k].noteId), 1U);
        NotePatternCell* cell = cells[all[k].noteId];
        EXPECT_EQ(cell->getAnchorPoint(), Vec2(0.5f, 0.5f));
        // The anchor is the cell's middle, so half its height is taken off to place its upper edge
        // 85 below the container's top.
        EXPECT_EQ(cell->getPosition(), Vec2(columns[k], height - 85 - cell->getContentSize().height / 2));
    }
}

TEST_F(NotePatternSceneTest, ThePatternsNumbersAndTheGroupsNamesKeepTheirSizesInEveryLanguage) {
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        SCOPED_TRACE(std::string(language.stringFile));
        LanguageUtils::setPickedLanguage(language.language);
        runScene(NotePatternScene::createScene());
        Node* container = find<rill::extension::ScrollView>()->getContainer();
        int numbers = 0, groups = 0;
        for (Node* child : container->getChildren()) {
            const bool isCell = dynamic_cast<NotePatternCell*>(child) != nullptr;
            for (Node* grandchild : child->getChildren()) {
                auto* label = dynamic_cast<Label*>(grandchild);
                if (!label)
                    continue;
                // A cell may hold other labels too, so the number is told by its place on the
                // plate. Outside the cells, the labels found at this depth count as group names.
                if (isCell && label->getPosition() == Vec2(37, 187)) {
                    ++numbers;
                    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 18) << label->getString();
                } else if (!isCell) {
                    ++groups;
                    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 24) << label->getString();
                }
            }
        }
        // If the number's place changed, no label would match and the size checks would be skipped
        // unnoticed. The two counts make that case fail.
        EXPECT_GT(numbers, 0);
        EXPECT_GT(groups, 0);
    }
    // Puts back the shared language for later tests.
    LanguageUtils::setPickedLanguage(Language::English);
}

} // namespace
} // namespace bramfin::test
