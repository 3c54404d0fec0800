/*
 * Checks two settings popups and the page that shows web content. The popup tests build their
 * popup anew for every language and hold it to the same figures each time. The page tests look at
 * the layout of a page that is in no scene, then push pages on the scene stack to follow loading,
 * failure and closing. A page counts as closed when the current scene is again the one from before
 * the push.
 */
#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"
#include "game/app/settings/PushSettingPopup.h"
#include "game/app/settings/SettingPopup.h"
#include "game/app/web/WebviewBaseScene.h"
#include "game/base/LanguageUtils.h"
#include "game/data/system/SystemData.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/scene/HudLayer.h"
#include "tests/support/ScreenTest.h"

namespace bramfin::test {
namespace {

using WebPageTest = ScreenTest;

// Gives the first direct child that is a T and passes the test, or null. Deeper nodes are not
// searched, so reaching a button inside a menu takes two calls. Without a test the type alone
// decides.
template <class T>
T* childOf(
    Node* parent, const std::function<bool(T*)>& matches = [](T*) { return true; }) {
    for (Node* child : parent->getChildren())
        if (auto* found = dynamic_cast<T*>(child); found && matches(found))
            return found;
    return nullptr;
}

// The page is a child of the scene that goes on the stack, so the child is returned for use while
// scene() is what gets compared. Callers step afterwards, as a pushed scene takes over with the
// next frame.
WebviewBaseScene* pushPage(std::string_view page, bool localFile) {
    auto* scene = WebviewBaseScene::createScene(page, localFile, false);
    rill::Director::getInstance()->pushScene(scene);
    return childOf<WebviewBaseScene>(scene);
}

TEST_F(WebPageTest, TheSettingsListDrawsEveryRowAtItsOwnSizeInEveryLanguage) {
    struct Figure {
        const char* key;
        float size;
        Vec2 position;
    };
    // One set of figures serves all languages: a translation that made a listed label shrink its
    // font or move would fail here.
    constexpr Figure kFigures[] = {
        {"menu_popup_setting", 32, {301, 770}},
        {"setting_popup_desc", 26, {301, 691}},
        {"settings_backup", 28, {98, 41}},
        {"system_settings_notification_push", 28, {98, 41}},
        {"settings_terms", 28, {257, 41}},
        {"setting_item_support", 28, {257, 41}},
        {"setting_popup_headline_other", 24, {28, 20}},
    };
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        SCOPED_TRACE(language.stringFile);
        // The language is set before the popup is built and before text() is read, so both sides
        // use the same strings. English is put back after the loop.
        LanguageUtils::setPickedLanguage(language.language);
        SettingPopup::create()->open();
        settle();
        for (const auto& [key, size, position] : kFigures) {
            const Label* label = labelSaying(find<SettingPopup>(), text(key, ""));
            ASSERT_NE(label, nullptr) << key;
            EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, size) << key;
            EXPECT_EQ(label->getPosition(), position) << key;
        }
        find<SettingPopup>()->close();
        settle();
    }
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(WebPageTest, TheReminderSwitchsPopupDrawsItsTextsAtTheirOwnSizesInEveryLanguage) {
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        SCOPED_TRACE(language.stringFile);
        LanguageUtils::setPickedLanguage(language.language);
        PushSettingPopup::create()->open();
        settle();
        auto* popup = find<PushSettingPopup>();
        std::vector<const Label*> names;
        popup->enumerateChildren("//.*", [&names](Node* node) {
            const auto* label = dynamic_cast<const Label*>(node);
            // A label held by another label is left out, so a text drawn with a nested copy counts
            // once. That leaves two in walk order, one at size 32 and the row's name at 30.
            if (label && label->getString() == text("system_settings_notification_push", "") &&
                !dynamic_cast<const Label*>(label->getParent()))
                names.push_back(label);
            return false;
        });
        ASSERT_EQ(names.size(), 2U);
        EXPECT_EQ(names[0]->getPosition(), Vec2(286, 382));
        EXPECT_FLOAT_EQ(names[0]->getTTFConfig().fontSize, 32);
        EXPECT_EQ(names[1]->getPosition(), Vec2(70, 246));
        EXPECT_EQ(names[1]->getAnchorPoint(), Vec2(0, 0.5f));
        EXPECT_FLOAT_EQ(names[1]->getTTFConfig().fontSize, 30);
        const Label* ok = labelSaying(popup, text("common_ok", ""));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->getPosition(), Vec2(248, 49));
        EXPECT_FLOAT_EQ(ok->getTTFConfig().fontSize, 32);
        popup->close();
        settle();
    }
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(WebPageTest, TheHeaderTopsTheWindowWithItsCloseAndThePageFillsTheRestUnseenUntilLoaded) {
    const Vec2 origin = rill::Director::getInstance()->getVisibleOrigin();
    const Size visible = rill::Director::getInstance()->getVisibleSize();
    const std::pair<bool, const char*> headers[] = {{false, "images/webview_header_brown.png"},
                                                    {true, "images/webview_header_blue.png"}};
    for (const auto& [blue, file] : headers) {
        SCOPED_TRACE(file);
        // The page is made on its own, without a scene, and the RefPtr holds it to the end of the
        // round.
        const RefPtr page(rill::make<WebviewBaseScene>("html/credit/index.html", true, blue));
        const rill::Texture2D* texture = sprite(file)->getTexture();
        auto* header = childOf<Sprite>(page.get(), [texture](Sprite* s) { return s->getTexture() == texture; });
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->getPosition(), Vec2(origin.x + visible.width / 2, origin.y + visible.height));
        EXPECT_EQ(header->getAnchorPoint(), anchor::kTop);

        const Label* caption = labelSaying(header, "Close");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getPosition(), Vec2(173, 31));
        EXPECT_EQ(caption->getTTFConfig().fontSize, 26);
        auto* menu = childOf<rill::Menu>(header);
        ASSERT_NE(menu, nullptr);
        auto* button = childOf<rill::MenuItemSprite>(menu);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getPosition(), Vec2(173, 31));
        EXPECT_EQ(button->getContentSize(), Size(100, 30));

        auto* view = childOf<WebView>(page.get());
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->isVisible());
        // The page takes the height the header leaves: with 1136 visible and a header of 66, it
        // would be 1070. Both boxes below are in the same parent's space, so the page's top can be
        // compared with the header's bottom.
        EXPECT_EQ(view->getContentSize(), Size(visible.width, visible.height - header->getContentSize().height));
        EXPECT_NEAR(view->getBoundingBox().getMaxY(), header->getBoundingBox().getMinY(), 0.01f);
    }
}

TEST_F(WebPageTest, AFileLoadsWithoutTheBusyIndicatorAndAnAddressKeepsItUntilItFails) {
    rill::Scene* below = scene();
    WebviewBaseScene* page = pushPage("html/license/license.html", true);
    step();
    EXPECT_EQ(find<HudLayer>(), nullptr);
    ASSERT_TRUE(stepUntil([page] { return childOf<WebView>(page)->isVisible(); }));
    tapText("Close");
    settle();
    EXPECT_EQ(scene(), below);

    // Nothing is expected to listen on this port of the machine itself, so the load fails without
    // an outside network. The indicator is looked for after a single step, before the failure
    // takes it down.
    pushPage("https://127.0.0.1:1/", false);
    step();
    EXPECT_NE(find<HudLayer>(), nullptr);
    ASSERT_TRUE(stepUntil([] { return shows("Check your connection"); }));
    EXPECT_EQ(find<HudLayer>(), nullptr);
    EXPECT_TRUE(shows("No Connection"));
    // Dismissing the alert also leaves the page, with no tap on Close.
    tapText("OK");
    settle();
    EXPECT_EQ(scene(), below);
}

TEST_F(WebPageTest, ASecondBackOrCloseWhileClosingLeavesTheScreenBelow) {
    // One more scene is pushed so that another lies beneath the one the page returns to. If the
    // second close popped again, it would uncover that lower scene and the comparison would fail.
    rill::Director::getInstance()->pushScene(makeScene<BaseScene>());
    step();
    rill::Scene* below = scene();
    const std::function<void(WebviewBaseScene*)> closings[] = {
        [this](WebviewBaseScene*) {
            pressBack();
            pressBack();
        },
        [](WebviewBaseScene* page) {
            page->close();
            page->close();
        },
    };
    for (const auto& closeTwice : closings) {
        WebviewBaseScene* page = pushPage("html/license/license.html", true);
        step();
        // Both closings run before settle, so that the second comes while the first is still under
        // way.
        closeTwice(page);
        settle();
        EXPECT_EQ(scene(), below);
    }
}

} // namespace
} // namespace bramfin::test
