#include "game/notes/book/NotePatternScene.h"

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "game/base/Text.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/note/PatternHistory.h"
#include "game/data/player/NewFlagManager.h"
#include "game/notes/book/NoteDetailPopups.h"
#include "game/notes/book/NoteTableScenes.h"
#include "tests/support/ScreenTest.h"

namespace bramfin::test {
namespace {

using NotePatternSceneTest = ScreenTest;

TEST_F(NotePatternSceneTest, TheNotebooksPagesPutAThickerOutlineBehindTheirTitleAndDescription) {
    const struct {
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
            if (auto* owner = dynamic_cast<Label*>(label->getParent()))
                label = owner;
            int copies = 0;
            for (const Node* child : label->getChildren()) {
                const auto* copy = dynamic_cast<const Label*>(child);
                copies += copy && copy->getString() == label->getString() && copy->getLocalZOrder() < 0 &&
                          copy->getTTFConfig().outlineSize > 0;
            }
            EXPECT_EQ(copies, 1);
        }
    }
}

TEST_F(NotePatternSceneTest, TheChampionsStandTwoToARowOfTheirTableAndAnOddOneStartsTheLastRowAlone) {
    runScene(NoteLeagueScene::createScene());
    auto* page = find<NoteLeagueScene>();
    ASSERT_NE(page, nullptr);
    rill::extension::TableView* table = page->getTableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getPosition(), Vec2(106, 100));
    EXPECT_EQ(table->getViewSize(), Size(640, 666));
    const auto leagues = static_cast<int>(LeagueManager::getInstance()->getLeagues().size());
    const int rows = table->getDataSource()->numberOfCellsInTableView(table);
    EXPECT_EQ(rows, (leagues + 1) / 2);
    EXPECT_EQ(table->getDataSource()->cellSizeForTable(table), Size(640, 260));

    rill::extension::TableViewCell* last = table->getDataSource()->tableCellAtIndex(table, rows - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getChildrenCount(), leagues % 2 == 1 ? 1U : 2U);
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
        for (const int id : {2, 4})
            NewFlagManager::getInstance()->setNotePatternItemFlag(id);
        runScene(NotePatternScene::createScene());
        step();
        auto* list = find<rill::extension::ScrollView>();
        NotePatternCell* cell = cellNumbered(screen(), c.pattern);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->getChildByName("newIcon"), nullptr);
        const float edge = list->convertToWorldSpace(Vec2()).y;
        list->setContentOffset(list->getContentOffset() - Vec2(0, cell->convertToWorldSpace(Vec2()).y - edge + 50));
        const float x = cell->convertToWorldSpace(cell->getContentSize().center()).x;
        touchDown({x, edge + c.from});
        touchMove({x, edge + c.to});
        touchUp({x, edge + c.to});
        settle();
        EXPECT_EQ(find<NotePatternDetailPopup>() != nullptr, c.opens);
        EXPECT_EQ(cell->getChildByName("newIcon") == nullptr, c.opens);
        EXPECT_EQ(NewFlagManager::getInstance()->getNotePatternItemFlag(c.pattern), !c.opens);
    }
}

} // namespace
} // namespace bramfin::test
