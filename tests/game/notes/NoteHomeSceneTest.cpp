/*
 * Checks the notebook's home page by its buttons: where a new badge shows, what a tap clears and
 * reports to the town, and how captions are sized and placed in each language. The fixture builds
 * the page, hands it a town that counts refresh calls, and finds buttons through their translated
 * captions. Opening a page replaces the fixture's pointer, so later button lookups search the
 * latest page.
 */
#include "game/notes/book/NoteHomeScene.h"

#include "game/base/LanguageUtils.h"
#include "game/base/Text.h"
#include "game/data/player/NewFlagManager.h"
#include "game/ui/controls/MenuEx.h"
#include "tests/support/ScreenTest.h"

namespace bramfin::test {
namespace {

// Stands in for the town so that a test can count the page's refresh requests. The page is given
// its address, so it is declared before the page opens.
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
        // The button is the caption's direct parent. Null means the caption was not found, so
        // callers that use the result at once rely on an open page that carries it.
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
        // The cast gives null for children that are not labels, which counts as false, so badges
        // and pictures are left out.
        return std::ranges::count_if(button->getChildren(), [](Node* child) { return dynamic_cast<Label*>(child); });
    };
    EXPECT_EQ(captions(buttonOf("note_home_scene_event")), 2) << "a name and a percentage";
    EXPECT_EQ(captions(buttonOf("note_home_scene_status")), 1) << "a name alone";

    tap(buttonOf("note_home_scene_status"));
    EXPECT_EQ(town.refreshes, 0);
    EXPECT_TRUE(NewFlagManager::getInstance()->isNew(newflag::kNoteEvent));

    // The status tap has already used this page, and a page answers one tap until it is back. A
    // fresh scene and page are therefore needed before the event button can be tried.
    advance(1);
    runScene(makeScene<BaseScene>());
    openPage(&town);
    settle();
    Node* events = buttonOf("note_home_scene_event");
    // The badge on the new page also shows that the flag outlived the status tap.
    ASSERT_NE(events->getChildByName("new_icon"), nullptr);
    tap(events);
    EXPECT_EQ(events->getChildByName("new_icon"), nullptr);
    EXPECT_FALSE(NewFlagManager::getInstance()->isNew(newflag::kNoteEvent));
    EXPECT_EQ(town.refreshes, 1);
    tap(buttonOf("note_home_scene_league"));
    EXPECT_EQ(town.refreshes, 1) << "a second tap before the page is back counts for nothing";
}

TEST_F(NoteHomeSceneTest, ThePagesButtonsStandInOneMenuAndItsTextsKeepTheirSizesInEveryLanguage) {
    CountingTown town;
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        SCOPED_TRACE(std::string(language.stringFile));
        // The language is picked before the page is built, so that the page's captions and the
        // lookups below use the same strings.
        LanguageUtils::setPickedLanguage(language.language);
        openPage(&town);
        settle();
        const Label* complete = labelSaying(page_, text("note_home_scene_all_per"));
        ASSERT_NE(complete, nullptr);
        EXPECT_FLOAT_EQ(complete->getTTFConfig().fontSize, 20);
        EXPECT_EQ(complete->getPosition(), Vec2(65, 66));
        for (const std::string_view key :
             {"note_home_scene_league", "note_home_scene_pattern", "note_home_scene_event", "note_home_scene_status"}) {
            const Label* caption = labelSaying(page_, text(key));
            ASSERT_NE(caption, nullptr) << key;
            EXPECT_FLOAT_EQ(caption->getTTFConfig().fontSize, 26) << key;
            EXPECT_EQ(caption->getPosition(), Vec2(113, -30)) << key;
            // Caption, button and menu are nested in that order, so two steps up from the caption
            // reach the menu.
            const Node* menu = caption->getParent()->getParent();
            EXPECT_NE(dynamic_cast<const MenuEx*>(menu), nullptr) << key;
            EXPECT_EQ(menu->getPosition(), Vec2::ZERO) << key;
        }
        page_->removeFromParent();
    }
    // The picked language is shared state, so it is put back for the tests that follow.
    LanguageUtils::setPickedLanguage(Language::English);
}

} // namespace
} // namespace bramfin::test
