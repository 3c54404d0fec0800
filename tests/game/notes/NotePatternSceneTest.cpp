#include "game/notes/book/NotePatternScene.h"

#include "game/base/Text.h"
#include "tests/support/ScreenTest.h"

namespace bramfin::test {
namespace {

using NotePatternSceneTest = ScreenTest;

TEST_F(NotePatternSceneTest, ThePatternPagesTitleAndDescriptionStandOnAThickerOutline) {
    runScene(NotePatternScene::createScene());
    for (const char* key : {"note_pattern_scene_title", "note_pattern_scene_desc"}) {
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

} // namespace
} // namespace bramfin::test
