#include "game/notes/book/NoteHomeScene.h"

#include "game/base/Text.h"
#include "game/data/player/NewFlagManager.h"
#include "tests/support/ScreenTest.h"

namespace bramfin::test {
namespace {

class CountingTown : public TownHub {
public:
    virtual ~CountingTown() = default;
    void refreshNewIcons() override { ++refreshes; }
    int refreshes = 0;
};

class NoteHomeSceneTest : public ScreenTest {
protected:
    /// The button over the caption of that key.
    Node* buttonOf(std::string_view key) const {
        Label* caption = labelSaying(page_, text(key, ""));
        return caption ? caption->getParent() : nullptr;
    }

    void openPage(TownHub* town) {
        page_ = NoteHomeScene::create();
        page_->setTownScene(town);
        screen()->addChild(page_);
    }

    NoteHomeScene* page_ = nullptr;
};

TEST_F(NoteHomeSceneTest, ACollectionsButtonClearsItsBadgeAndTellsTheTownButTheStatusTellsNothing) {
    NewFlagManager::getInstance()->setFlag(newflag::kNoteEvent);
    CountingTown town;
    openPage(&town);
    settle();
    for (const std::string_view key : {"note_home_scene_league", "note_home_scene_pattern", "note_home_scene_status"})
        EXPECT_EQ(buttonOf(key)->getChildByName("new_icon"), nullptr) << key;
    const auto captions = [](const Node* button) {
        return std::ranges::count_if(button->getChildren(), [](Node* child) { return dynamic_cast<Label*>(child); });
    };
    EXPECT_EQ(captions(buttonOf("note_home_scene_event")), 2) << "a name and a percentage";
    EXPECT_EQ(captions(buttonOf("note_home_scene_status")), 1) << "a name alone";

    tap(buttonOf("note_home_scene_status"));
    EXPECT_EQ(town.refreshes, 0);
    EXPECT_TRUE(NewFlagManager::getInstance()->isNew(newflag::kNoteEvent));

    advance(1);
    runScene(makeScene<BaseScene>());
    openPage(&town);
    settle();
    Node* events = buttonOf("note_home_scene_event");
    ASSERT_NE(events->getChildByName("new_icon"), nullptr);
    tap(events);
    EXPECT_EQ(events->getChildByName("new_icon"), nullptr);
    EXPECT_FALSE(NewFlagManager::getInstance()->isNew(newflag::kNoteEvent));
    EXPECT_EQ(town.refreshes, 1);
    tap(buttonOf("note_home_scene_league"));
    EXPECT_EQ(town.refreshes, 1) << "a second tap before the page is back counts for nothing";
}

} // namespace
} // namespace bramfin::test
