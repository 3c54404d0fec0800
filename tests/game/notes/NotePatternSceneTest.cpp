#include "game/notes/book/NotePatternScene.h"

#include "game/base/Text.h"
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

} // namespace
} // namespace bramfin::test
