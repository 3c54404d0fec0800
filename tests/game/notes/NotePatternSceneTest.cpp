#include "game/notes/book/NotePatternScene.h"

#include "engine/widgets/TableView.h"
#include "game/base/Text.h"
#include "game/data/league/LeagueManager.h"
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

} // namespace
} // namespace bramfin::test
