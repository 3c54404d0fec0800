/*
 * Opens the shop's counters, their popups and the age questions and checks their texts, layout,
 * buttons and answers. A test puts up a scene or popup, lets it settle, looks up labels by their
 * words in the running scene, and then acts by taps, the back key or posted notifications. Player,
 * creatures, NEW marks, tutorial flags and the picked language are shared by the whole game, so a
 * test sets them before it makes the screen that should show them, and loops close one popup
 * before they open the next. Animations move on with advance, countdowns with WallClock.
 */
#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/scene/TransitionFade.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "game/app/age/AgeCheckPopup.h"
#include "game/app/age/DiaShopAgeConfirmPopup.h"
#include "game/base/LanguageUtils.h"
#include "game/base/Notifications.h"
#include "game/base/WallClock.h"
#include "game/data/food/FoodManager.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/pond/DecoManager.h"
#include "game/data/pond/SupportZelkie.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/data/system/SystemData.h"
#include "game/data/training/TrainingManager.h"
#include "game/shop/counters/CounterScene.h"
#include "game/shop/counters/DiaConfirmPopup.h"
#include "game/shop/counters/ShopDetailScene.h"
#include "game/shop/counters/SpecialShopBuyPopup.h"
#include "game/shop/counters/SpecialShopDetailScene.h"
#include "game/shop/counters/SupportZelkieShopBuyPopup.h"
#include "game/shop/counters/SupportZelkieShopScene.h"
#include "game/shop/dia/DiaShopBuyPopup.h"
#include "game/shop/tickets/DiaMachineCutin.h"
#include "game/shop/tickets/DiaMachinePopup.h"
#include "game/shop/town/ShopPages.h"
#include "game/shop/town/TownScene.h"
#include "game/ui/Behaviour.h"
#include "game/ui/controls/Badges.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/SupportZelkieShopLevelupPopup.h"
#include "game/ui/scene/HudLayer.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/town/TownDetailSceneBase.h"
#include "game/ui/tutorial/TutorialPopup.h"
#include "tests/support/ScreenTest.h"

#include <algorithm>
#include <optional>

namespace bramfin::test {
namespace {

using CountersTest = ScreenTest;

/// The label drawn last of those in view whose text begins with those words, other than the copies behind outlines.
Label* labelOf(std::string_view words) {
    Label* found = nullptr;
    // The walk covers the whole tree, and returning false keeps it going, so a later match
    // replaces an earlier one. That is how a popup's text wins over the same words on the screen
    // beneath it. The words are compared as a beginning, so empty words would match whichever
    // label in view comes last.
    rill::Director::getInstance()->getRunningScene()->enumerateChildren("//.*", [&](Node* node) {
        auto* label = dynamic_cast<Label*>(node);
        if (label && label->isVisible() && label->getString().starts_with(words) &&
            !dynamic_cast<Label*>(label->getParent()))
            found = label;
        return false;
    });
    return found;
}

struct Placing {
    std::string_view words;
    // Relative to the label's parent, so captions in two buttons may share one, as "Cancel" and
    // "Buy" do at (119, 51).
    Vec2 position;
    Vec2 anchor = anchor::kCenter;
};

// A failed ASSERT leaves this helper only: the placings after it go unchecked, but the calling
// test carries on.
void expectPlaced(std::initializer_list<Placing> placings) {
    for (const auto& [words, position, anchorPoint] : placings) {
        const Label* label = labelOf(words);
        ASSERT_NE(label, nullptr) << words;
        EXPECT_EQ(label->getPosition(), position) << words;
        EXPECT_EQ(label->getAnchorPoint(), anchorPoint) << words;
    }
}

SupportZelkie* creature(int typeId) {
    return SupportZelkieManager::getInstance()->getSupportZelkie(typeId);
}

/// A text with its outline copied behind it has that copy as its one child that is a label.
int copiesOf(std::string_view words) {
    const Label* label = labelOf(words);
    // -1 tells a text that is not on the screen from one that stands there without a copy, which
    // gives 0.
    if (!label)
        return -1;
    return static_cast<int>(std::ranges::count_if(
        label->getChildren(), [](const Node* child) { return dynamic_cast<const Label*>(child) != nullptr; }));
}

TEST_F(CountersTest, TheDiaMachinesCountdownOpensItsButtonForTheLastSecond) {
    E* player = E::getInstance();
    // Both steps have to succeed: unlocking the machine, and then taking its dia, which starts the
    // wait of 22 hours.
    ASSERT_TRUE(player->unlockDiaMachine() && player->receiveDiaMachineDia());
    DiaMachinePopup::create()->open();
    settle();
    const std::string start = text("diamond_machine_popup_start", "");
    expectPlaced({{text("diamond_machine_popup_title", ""), {304, 770}},
                  {text("diamond_machine_popup_desc", ""), {301, 692}},
                  {text("diamond_machine_popup_next", ""), {247, 110}},
                  {"21:59:59", {245, 53}}});
    const Node* caption = labelOf(start);
    EXPECT_EQ(caption->getName(), "buttonLabel");
    EXPECT_EQ(caption->getPosition(), Vec2(247, 49));
    EXPECT_EQ(copiesOf(start), 1);
    // The caption is a child of its button, which is how the test gets at the button itself. The
    // pointer is used through all the cases, so the popup has to stay open until they are done.
    const auto* button = dynamic_cast<const rill::MenuItem*>(caption->getParent());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPosition(), Vec2(301, 94));

    struct Case {
        // Seconds on top of the earlier cases, not since the start. 0, 79198 and 1 make 79199 of
        // the 79200 seconds, so the countdown reads 00:00:00 and the button opens one second
        // before the 22 hours are full.
        int secondsOn;
        std::string_view shown;
        bool enabled;
        Color4B outline;
    };
    for (const Case& c :
         {Case{0, "21:59:59", false, {91, 91, 91, 255}}, Case{79200 - 2, "00:00:01", false, {91, 91, 91, 255}},
          Case{1, "00:00:00", true, {71, 107, 27, 255}}}) {
        SCOPED_TRACE(c.shown);
        WallClock::advance(c.secondsOn);
        // The clock is moved by hand, so the tick that makes the popup look at it again is posted
        // by hand too.
        post(notif::kSecTick);
        ASSERT_NE(labelOf(c.shown), nullptr);
        EXPECT_EQ(button->isEnabled(), c.enabled);
        EXPECT_EQ(labelOf(start)->getEffectColor(), c.outline);
    }

    // Once the popup is gone, the tick reaches it no more.
    pressBack();
    settle();
    ASSERT_EQ(find<DiaMachinePopup>(), nullptr);
    post(notif::kSecTick);
}

TEST_F(CountersTest, TheDigGoesThroughItsStepsAndOnePopupDigsOnce) {
    E* player = E::getInstance();
    ASSERT_TRUE(player->unlockDiaMachine());
    const int diaBefore = player->getDiamond();
    DiaMachinePopup::create()->open();
    settle();
    const std::string start = text("diamond_machine_popup_start", "");
    tapText(start);
    auto* cutin = find<DiaMachineCutin>();
    ASSERT_NE(cutin, nullptr);

    // Seconds since the tap, what waits to come then, and what is over by then.
    struct Step {
        float at;
        std::vector<std::string_view> pending;
        std::vector<std::string_view> over;
    };
    const rill::Scheduler* scheduler = rill::Director::getInstance()->getScheduler();
    float now = 0;
    // Each look lies between two moments of the cut-in. The first earthquake, for one, is still
    // waiting at 3.1 s and gone at 4 s, so its time is in between.
    for (const Step& step :
         {Step{3.1f, {"earthquake1", "kDiaAction1", "dig3"}, {}}, Step{4, {"kDiaAction1", "dig3"}, {"earthquake1"}},
          Step{5.1f, {"earthquake2", "kDiaAction2", "whiteout"}, {"kDiaAction1", "dig3"}},
          Step{6, {"kDiaAction2", "whiteout"}, {"earthquake2"}}, Step{7.1f, {"kDiaAction2", "end"}, {"whiteout"}},
          Step{8.1f, {"happy"}, {"kDiaAction2", "end"}}, Step{9.2f, {"happystart"}, {"happy"}},
          Step{10.5f, {"showDia"}, {"happystart"}}}) {
        // The steps count from the tap, but advance takes a span, so the difference is passed:
        // from 3.1 to 4 that is 0.9 s.
        advance(step.at - now);
        now = step.at;
        for (const std::string_view key : step.pending)
            EXPECT_TRUE(scheduler->isScheduled(key, cutin)) << key << " at " << step.at;
        // A key that is no longer scheduled counts as over. That alone does not prove that its
        // step did its work; the dia paid at the end does.
        for (const std::string_view key : step.over)
            EXPECT_FALSE(scheduler->isScheduled(key, cutin)) << key << " at " << step.at;
    }
    // At 13.5 s after the tap the bonus popup must be up. The cut-in is expected to be gone only
    // some time after its OK.
    advance(3);
    ASSERT_TRUE(shows(text("common_bonus_popup_ok", "")));
    tapText(text("common_bonus_popup_ok", ""));
    advance(2.5f);
    EXPECT_EQ(find<DiaMachineCutin>(), nullptr);
    // The dig pays 100 dia and starts the wait anew, so the popup beneath counts down from 22
    // hours again. The last digit of the seconds is left open.
    EXPECT_EQ(player->getDiamond(), diaBefore + 100);
    EXPECT_TRUE(shows("21:59:5"));

    // Ready again, but this popup's button has had its tap.
    WallClock::advance(79200);
    post(notif::kSecTick);
    ASSERT_TRUE(shows("00:00:00"));
    ASSERT_TRUE(labelOf(start)->getParent()->isVisible());
    // The button is in view and enabled, yet the tap below must do nothing: it takes one tap in
    // the life of its popup.
    EXPECT_TRUE(dynamic_cast<const rill::MenuItem*>(labelOf(start)->getParent())->isEnabled());
    tapText(start);
    settle();
    EXPECT_EQ(find<DiaMachineCutin>(), nullptr);
}

TEST_F(CountersTest, ACreaturesRowSaysWhoComesOrWhereItIsWonUnderItsStars) {
    // Set on purpose: without the flag, finding no NEW icon further down would prove nothing.
    NewFlagManager::getInstance()->setFlag(newflag::kZelkieItem(4));
    runScene(SupportZelkieShopScene::createScene());
    settle();
    expectPlaced({{"A prize in the", {194, 31}, anchor::kLeft}, {"Attracts", {165, 31}, anchor::kLeft}});
    for (const std::string_view words : {"A prize in the", "Attracts"})
        EXPECT_FLOAT_EQ(labelOf(words)->getTTFConfig().fontSize, 17) << words << ": two lines keep their size";
    for (const std::string_view words : {"Buy", "250"})
        EXPECT_EQ(copiesOf(words), 1) << words;
    EXPECT_EQ(find<NewIcon>(), nullptr) << "a creature's row has no NEW mark";

    // Raising the level makes the creature the player's own. The scene is built once more, and the
    // row now offers "Details".
    creature(4)->levelUp();
    runScene(SupportZelkieShopScene::createScene());
    settle();
    expectPlaced({{"Details", {55, 38}}});
    // It has but one level, so there is no rank-up to show: its details are the purchase popup's.
    ASSERT_EQ(creature(4)->getMaxLevel(), 1);
    tapText("Details");
    settle();
    EXPECT_NE(find<SupportZelkieShopBuyPopup>(), nullptr);
    EXPECT_EQ(find<SupportZelkieShopLevelupPopup>(), nullptr);
}

TEST_F(CountersTest, ACreaturesPopupGrowsItsSkillDownwardsAndCentresItsButtons) {
    const auto ignore = [](bool /*bought*/) {};
    // The player does not have creature 5 yet, so its popup offers "Cancel" beside a purchase for
    // 300.
    SupportZelkieShopBuyPopup::create(creature(5))->showWithCallback(ignore);
    settle();
    const std::string skill = creature(5)->getSkillDesc();
    expectPlaced({{skill, {72, 289}, anchor::kTopLeft}, {"Cancel", {119, 51}}});
    const Label* text = labelOf(skill);
    // Hung by its top left corner and fixed to a width of 444, the text keeps its first line in
    // place and takes more room below when a skill needs more words.
    EXPECT_EQ(text->getOverflow(), Label::Overflow::ResizeHeight);
    EXPECT_EQ(text->getDimensions().width, 444);
    EXPECT_EQ(copiesOf("300"), 1);
    pressBack();
    settle();

    creature(4)->levelUp();
    SupportZelkieShopBuyPopup::create(creature(4))->showWithCallback(ignore);
    settle();
    expectPlaced({{"Details", {286, 668}}, {"OK", {247, 51}}});
    // The single OK stands in the middle of its button: 247 is half of the width of 494.
    EXPECT_EQ(labelOf("OK")->getParent()->getContentSize(), Size(494, 98));
    EXPECT_EQ(labelOf("Cancel"), nullptr);
}

TEST_F(CountersTest, ACreaturesPopupAnswersNoOnceForItsCancelTheBackKeyOrItsDetailsOk) {
    creature(4)->levelUp(); // Its one level: the popup gives its details only.
    // Creature 5 has the popup that sells and creature 4 the one that shows details, and both have
    // to close by their button as well as by the back key.
    const struct {
        int creatureId;
        const char* button; ///< None for the back key.
    } kCases[] = {{5, "Cancel"}, {5, nullptr}, {4, "OK"}, {4, nullptr}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.creatureId) + (c.button ? c.button : " back"));
        // A list and not a flag, so that a second answer would show up as a second entry.
        std::vector<bool> answers;
        SupportZelkieShopBuyPopup::create(creature(c.creatureId))->showWithCallback([&](bool bought) {
            answers.push_back(bought);
        });
        settle();
        if (c.button)
            tapText(c.button);
        else
            pressBack();
        settle();
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(find<SupportZelkieShopBuyPopup>(), nullptr);
    }
}

TEST_F(CountersTest, CancellingACreaturesDiaQuestionLeavesItsPopupOpenAndTappableAndChargesNothing) {
    // More than the price of 300, so the purchase could go through and a wrong charge would be
    // seen in the balance.
    E::getInstance()->setDiamond(1000);
    std::vector<bool> answers;
    SupportZelkieShopBuyPopup::create(creature(5))->showWithCallback([&](bool bought) { answers.push_back(bought); });
    settle();
    // Two rounds, because a "Buy" that is used up by its first tap would still pass the first one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        tapText("Buy");
        settle();
        ASSERT_NE(find<DiaConfirmPopup>(), nullptr);
        tapText("Cancel");
        settle();
        EXPECT_NE(find<SupportZelkieShopBuyPopup>(), nullptr);
        EXPECT_TRUE(answers.empty());
        EXPECT_EQ(E::getInstance()->getDiamond(), 1000);
    }
    // Closing the popup calls the callback, which writes to answers, so it is done while answers
    // still exists.
    pressBack();
    settle();
}

TEST_F(CountersTest, APacksButtonsSetTheirCaptionsCloseAtTheSameHeight) {
    DiaShopBuyPopup::create(InAppPurchaseManager::getInstance()->getItemsOnSale().back())->showWithCallback();
    settle();
    for (const std::string_view caption : {"Cancel", "Buy"}) {
        expectPlaced({{caption, {119, 51}}});
        EXPECT_EQ(labelOf(caption)->getAdditionalKerning(), -0.7f) << caption;
        EXPECT_EQ(copiesOf(caption), 1) << caption;
    }
}

TEST_F(CountersTest, TheShopsPopupsKeepTheirTextsAtTheirOwnSizesAndPlacesInEveryLanguage) {
    const InAppPurchaseManager::IAPItemData pack = InAppPurchaseManager::getInstance()->getItemsOnSale().back();
    ASSERT_TRUE(pack.isDiaPack());
    ASSERT_TRUE(E::getInstance()->unlockDiaMachine());
    struct Shown {
        // A function, because the words have to be looked up after the loop has picked a language;
        // a string made here would stay in the language of the start.
        std::function<std::string()> words;
        float size;
        Vec2 position;
    };
    // Captures the key by value, since the function that it returns outlives the call.
    const auto keyed = [](std::string_view key) { return [key] { return text(key); }; };
    const struct {
        std::string_view popup;
        // Opens the popup anew in each language. The places listed with it are relative to the
        // parent of each text, so (21, 19) can stand twice in one popup.
        std::function<void()> open;
        std::vector<Shown> texts;
    } popups[] = {
        {"pack",
         [&pack] { DiaShopBuyPopup::create(pack)->showWithCallback(); },
         {{keyed("diamond_shop_confirm_popup_title"), 32, {287, 608}},
          {[&pack] { return describeDia(pack); }, 22, {130, 57}},
          {[&pack] { return describeTickets(pack); }, 22, {332, 57}},
          {[&pack] { return askToBuy(pack); }, 28, {285, 221}}}},
        {"dia machine",
         [] { DiaMachinePopup::create()->open(); },
         {{keyed("diamond_machine_popup_title"), 34, {304, 770}},
          {keyed("diamond_machine_popup_desc"), 26, {301, 692}},
          {keyed("diamond_machine_popup_next"), 28, {247, 110}},
          {keyed("diamond_machine_popup_start"), 30, {247, 49}}}},
        {"creature",
         [] { SupportZelkieShopBuyPopup::create(creature(5))->showWithCallback({}); },
         {{keyed("support_zelkie_shop_buy_popup_title"), 34, {286, 668}},
          {keyed("support_zelkie_shop_buy_popup_zelkie"), 22, {21, 19}},
          {keyed("support_zelkie_shop_buy_popup_skill"), 22, {21, 19}},
          {[] { return creature(5)->getName(); }, 24, {75, 397}},
          {keyed("support_zelkie_shop_buy_popup_cancel"), 28, {119, 51}},
          {keyed("support_zelkie_shop_buy_popup_buy"), 25, {119, 69}}}},
        {"item",
         [] { SpecialShopBuyPopup::create(ConsumableItemManager::getInstance()->getItem(2))->showWithCallback({}); },
         {{keyed("special_shop_buy_popup_title"), 34, {286, 487}},
          {keyed("special_shop_buy_popup_effect"), 22, {27, 118}},
          {keyed("special_shop_buy_popup_cancel"), 28, {119, 51}},
          {keyed("special_shop_buy_popup_buy"), 25, {119, 69}}}},
        {"decoration",
         [] { SpecialShopBuyPopup::create(DecoManager::getInstance()->getDeco(2))->showWithCallback({}); },
         {{[] {
               // The popup shows this heading on one line, so the line breaks of the stored text
               // are taken out before the two are compared.
               std::string heading = text("special_shop_buy_popup_bonus");
               std::erase(heading, '\n');
               return heading;
           },
           22,
           {27, 118}}}},
    };
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        LanguageUtils::setPickedLanguage(language.language);
        for (const auto& [name, open, texts] : popups) {
            SCOPED_TRACE(std::string(language.stringFile) + " " + std::string(name));
            open();
            settle();
            for (const auto& [wordsOf, size, position] : texts) {
                const std::string words = wordsOf();
                // In Japanese a title and a button may say the same.
                std::vector<std::pair<float, Vec2>> found;
                // Gathers the labels that say exactly these words, where labelOf would give just
                // the last. One of them must have the expected size and place: a count of 0 means
                // that the text was moved or resized, and 2 that it is drawn twice.
                rill::Director::getInstance()->getRunningScene()->enumerateChildren("//.*", [&](Node* node) {
                    if (auto* label = dynamic_cast<Label*>(node);
                        label && label->getString() == words && !dynamic_cast<Label*>(label->getParent()))
                        found.emplace_back(label->getTTFConfig().fontSize, label->getPosition());
                    return false;
                });
                EXPECT_EQ(std::ranges::count(found, std::pair{size, position}), 1) << words;
            }
            // Closed before the next one opens, so that its texts are not counted for another
            // popup.
            find<PopupBaseLayer>()->close();
            settle();
        }
    }
    // The picked language is shared by the whole game, so the test puts English back when it is
    // through.
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(CountersTest, TheSpecialShopsPriceStandsInAGroupOnTheMiddleOfItsFootInTheLanguagesOrder) {
    ConsumableItem* item = ConsumableItemManager::getInstance()->getItem(2);
    for (const Language language : {Language::Japanese, Language::English}) {
        SCOPED_TRACE(static_cast<int>(language));
        LanguageUtils::setPickedLanguage(language);
        SpecialShopBuyPopup::create(item)->showWithCallback({});
        settle();
        const Label* price = nullptr;
        // Unlike labelOf, this compares the whole text and stops at the first match, by returning
        // true.
        find<SpecialShopBuyPopup>()->enumerateChildren("//.*", [&](Node* node) {
            auto* label = dynamic_cast<Label*>(node);
            if (label && label->getString() == std::to_string(item->getPrice()) &&
                !dynamic_cast<Label*>(label->getParent()))
                price = label;
            return price != nullptr;
        });
        ASSERT_NE(price, nullptr);
        const Node* group = price->getParent();
        ASSERT_EQ(group->getChildrenCount(), 2);
        // The group hangs by the middle of its lower edge, so it stays centred on 119 however wide
        // the price is.
        EXPECT_EQ(group->getAnchorPoint(), Vec2(0.5f, 0));
        EXPECT_EQ(group->getPosition(), Vec2(119, 33));
        EXPECT_FLOAT_EQ(group->getContentSize().height, 100);
        // The order of the two children is not part of the check, so the icon is whichever of them
        // is not the price.
        const Node* icon =
            group->getChildren().front() == price ? group->getChildren().back() : group->getChildren().front();
        // The price and the icon stand 7 apart: a price 60 wide and an icon 40 wide give a group
        // of 107.
        EXPECT_FLOAT_EQ(group->getContentSize().width,
                        price->getContentSize().width + icon->getContentSize().width + 7);
        // Japanese puts the icon first: it is placed at 0, and the price hangs by its right edge
        // at the group's full width, 107 in that example. In English the price starts at 0 and the
        // icon is placed at the full width.
        const bool priceFirst = language != Language::Japanese;
        EXPECT_EQ(price->getPosition(), Vec2(priceFirst ? 0 : group->getContentSize().width, 0));
        EXPECT_EQ(price->getAnchorPoint(), priceFirst ? anchor::kLeft : anchor::kRight);
        EXPECT_EQ(icon->getPosition(), Vec2(priceFirst ? group->getContentSize().width : 0, 0));
        find<PopupBaseLayer>()->close();
        settle();
    }
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(CountersTest, APacksPopupAnswersForACancelOrThePurchaseAndWaitsOutAStoreThatGaveNothing) {
    struct Case {
        std::string_view what;
        std::function<void()> act;
        // Whether the busy indicator is put up before the act, as for an event that comes in the
        // middle of a purchase.
        bool whileBusy;
        bool staysOpen;
        // Whether no indicator is left after the act. None is up in the two cases that cancel, so
        // there it holds from the start.
        bool hidesBusyIndicator;
        // What the callback must get, or nothing if it must not have been called at all.
        std::optional<bool> answer;
    };
    const InAppPurchaseManager::IAPItemData item = InAppPurchaseManager::getInstance()->getItemsOnSale().front();
    // The refused and the applied purchase name their pack by its product id, and this is the id
    // of the pack on show.
    const rill::ValueMap thisPack{{"productId", rill::Value(item.productId)}};
    const Case cases[] = {
        {"failed", [] { post(notif::kBuyItemFailed); }, true, true, true, std::nullopt},
        {"deferred", [] { post(notif::kBuyItemDeferred); }, true, true, true, std::nullopt},
        // The shop beneath takes the indicator away when it tells of the refusal.
        {"refused", [&] { post(notif::kIAPValidationFailed, thisPack); }, true, false, false, std::nullopt},
        {"applied", [&] { post(notif::kBuyItemDidApplyToDB, thisPack); }, true, false, true, true},
        {"cancelled", [this] { tapText("Cancel"); }, false, false, true, false},
        {"back key", [this] { pressBack(); }, false, false, true, false},
    };
    for (const Case& c : cases) {
        std::vector<bool> answers;
        auto* popup = DiaShopBuyPopup::create(item);
        popup->showWithCallback([&answers](bool bought) { answers.push_back(bought); });
        settle();
        if (c.whileBusy)
            HudLayer::show();
        c.act();
        settle();
        EXPECT_EQ(find<DiaShopBuyPopup>() != nullptr, c.staysOpen) << c.what;
        EXPECT_EQ(find<HudLayer>() == nullptr, c.hidesBusyIndicator) << c.what;
        // A refusal leaves the indicator up, so it is taken down here before the next case begins.
        HudLayer::hide();
        EXPECT_EQ(answers, c.answer ? std::vector{*c.answer} : std::vector<bool>{}) << c.what;
        // A popup that stays open is closed here, or the next case would find this one as well.
        // The answers are compared before that, because the back key adds one.
        if (c.staysOpen) {
            pressBack();
            settle();
        }
    }
}

TEST_F(CountersTest, TheAgeQuestionsSetTheirAnswersWhereTheyBelong) {
    DiaShopAgeConfirmPopup::create()->showWithCallback([](bool /*allowed*/) {});
    settle();
    for (const std::string_view answer : {"Yes", "No"}) {
        // Both answers have the same place, each within its own button.
        expectPlaced({{answer, {119, 51}}});
        EXPECT_EQ(labelOf(answer)->getAdditionalKerning(), -0.7f) << answer;
    }
    pressBack();
    settle();

    AgeCheckPopup::create()->open();
    settle();
    // The way back closes the question, and says so.
    expectPlaced({{"Cancel", {120, 52}}, {"OK", {120, 53}}});
    // Looks the button up afresh at each call, because labelOf gives the last "OK" drawn, and that
    // one changes when another popup opens on top.
    const auto okButton = [] { return dynamic_cast<MyMenuItem*>(labelOf("OK")->getParent()); };
    ASSERT_NE(okButton(), nullptr);
    // A button that is not repeatable is used up by its tap. The error about the date has to make
    // it ready again, which the second activate below checks.
    EXPECT_FALSE(okButton()->isRepeatable());
    // Empty fields count as 0: the error, after which the OK answers again.
    okButton()->activate();
    settle();
    ASSERT_NE(find<AlertView>(), nullptr);
    find<AlertView>()->close();
    settle();
    okButton()->activate();
    settle();
    EXPECT_NE(find<AlertView>(), nullptr) << "the question's OK answers again after a wrong date";
    find<AlertView>()->close();
    settle();

    AgeConfirmPopup::create(2000, 3)->open();
    settle();
    // The question for the date has not been closed, so two popups are open, and the "OK" found
    // here is that of the upper one.
    ASSERT_NE(okButton(), nullptr);
    EXPECT_FALSE(okButton()->isRepeatable()) << "the confirmation's OK starts the game once";
}

TEST_F(CountersTest, TheAgeQuestionsKeepTheirTextsAtTheirOwnSizesInEveryLanguage) {
    struct Sized {
        std::string_view key;
        float size;
    };
    const std::vector<Sized> birthDate{{"age_check_popup_title", 32},
                                       {"age_check_popup_deck", 26},
                                       {"age_check_popup_year", 28},
                                       {"age_check_popup_month", 28}};
    const std::vector<Sized> guardian{{"diamond_shop_age_confirm_popup_title", 32},
                                      {"diamond_shop_age_confirm_popup_desc", 28}};
    for (const Language language :
         {Language::English, Language::TraditionalChinese, Language::French, Language::Italian, Language::German,
          Language::Spanish, Language::Korean, Language::Japanese, Language::SimplifiedChinese}) {
        SCOPED_TRACE(static_cast<int>(language));
        LanguageUtils::setPickedLanguage(language);
        for (const bool asksForTheDate : {true, false}) {
            if (asksForTheDate)
                AgeCheckPopup::create()->open();
            else
                DiaShopAgeConfirmPopup::create()->showWithCallback({});
            settle();
            for (const auto& [key, size] : asksForTheDate ? birthDate : guardian) {
                const Label* label = labelOf(text(key));
                ASSERT_NE(label, nullptr) << key;
                EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, size) << key;
            }
            find<PopupBaseLayer>()->close();
            settle();
        }
    }
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(CountersTest, TheBirthDatesConfirmationKeepsItsTextsAtTheirOwnSizesAndPlacesInEveryLanguage) {
    struct Figure {
        std::string_view key;
        float size;
        Vec2 position;
    };
    // The two buttons' captions differ by one in height, 52 and 53, just as "Cancel" and "OK" do
    // in the question for the birth date.
    constexpr Figure kFigures[] = {{"age_confirm_popup_title", 32, {287, 594}},
                                   {"age_confirm_popup_desc_1", 28, {287, 505}},
                                   {"age_confirm_popup_desc_2", 28, {61, 431}},
                                   {"age_confirm_popup_caution", 22, {287, 235}},
                                   {"common_no", 28, {120, 52}},
                                   {"age_check_popup_ok", 32, {120, 53}}};
    for (const LanguageInfo& language : LanguageUtils::getLanguages()) {
        SCOPED_TRACE(language.stringFile);
        LanguageUtils::setPickedLanguage(language.language);
        AgeConfirmPopup::create(2000, 3)->open();
        settle();
        for (const auto& [key, size, position] : kFigures) {
            const Label* label = labelOf(text(key));
            ASSERT_NE(label, nullptr) << key;
            EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, size) << key;
            EXPECT_EQ(label->getPosition(), position) << key;
        }
        find<PopupBaseLayer>()->close();
        settle();
    }
    LanguageUtils::setPickedLanguage(Language::English);
}

TEST_F(CountersTest, TheBirthDateFieldsAreFramedBoxesOfTheirOwnSize) {
    AgeCheckPopup::create()->open();
    settle();
    // Filled in the order of the walk, on which the comparison by index below relies: first the
    // field for four characters, then the one for two.
    std::vector<rill::ui::EditBox*> fields;
    find<AgeCheckPopup>()->enumerateChildren("//.*", [&](Node* node) {
        if (auto* field = dynamic_cast<rill::ui::EditBox*>(node))
            fields.push_back(field);
        return false;
    });
    struct Field {
        int tag;
        Vec2 position;
        int maxLength;
    };
    const Field expected[] = {{1, {287, 395}, 4}, {2, {287, 237}, 2}};
    // This has to be an ASSERT, since the loop runs over the fields found and uses the same index
    // for expected.
    ASSERT_EQ(fields.size(), std::size(expected));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(expected[i].tag);
        EXPECT_EQ(fields[i]->getTag(), expected[i].tag);
        EXPECT_EQ(fields[i]->getContentSize(), Size(450, 88));
        EXPECT_EQ(fields[i]->getPosition(), expected[i].position);
        // A parent of the window's size means that the places above are counted from the window's
        // corner and not from some box within it.
        EXPECT_EQ(fields[i]->getParent()->getContentSize(), Size(574, 698)) << "on the window itself";
        EXPECT_EQ(fields[i]->getMaxLength(), expected[i].maxLength);
    }
    find<AgeCheckPopup>()->close();
    settle();
}

TEST_F(CountersTest, TheGuardiansQuestionShowsTheDiaThatMayStillBeBought) {
    // The limit is 5000 dia: with 4880 bought, 5000 - 4880 = 120 are left, and with 5000 bought
    // the popup says 0.
    for (const auto& [bought, left] : {std::pair{0, "5000 dia left"}, {4880, "120 dia left"}, {5000, "0 dia left"}}) {
        SystemData().setBoughtDiaNum(bought);
        DiaShopAgeConfirmPopup::create()->showWithCallback({});
        settle();
        EXPECT_NE(labelOf(std::string("Purchase limit:\n") + left), nullptr) << bought;
        find<DiaShopAgeConfirmPopup>()->close();
        settle();
    }
}

TEST_F(CountersTest, ADetailScreensFrameHoldsItsTextsInPlaceAndLeadsBack) {
    runScene(SupportZelkieShopScene::createScene());
    settle();
    constexpr Color4B kBrown{141, 73, 15, 255};
    struct Text {
        std::string_view key;
        Vec2 position;
        Vec2 anchor;
        float size;
        // The colour of the letters themselves, apart from the node's colour, which is checked
        // further down: the small description is white here and gets its brown from the node.
        Color4B textColor;
        Color4B outline;
        // 0 for a text without an outline, in which case the outline's colour is not compared.
        int outlineSize;
        rill::TextHAlignment alignment;
    };
    const Text texts[] = {
        {"support_zelkie_shop_scene_title",
         {63, 29},
         anchor::kCenter,
         24,
         Color4B::WHITE,
         kBrown,
         5,
         rill::TextHAlignment::CENTER},
        {"support_zelkie_shop_scene_desc",
         {452, 952},
         anchor::kCenter,
         22,
         kBrown,
         Color4B::WHITE,
         4,
         rill::TextHAlignment::LEFT},
        {"support_zelkie_shop_scene_desc_small",
         {175, 806},
         anchor::kLeft,
         20,
         Color4B::WHITE,
         {},
         0,
         rill::TextHAlignment::LEFT},
        {"town_detail_scene_base_back",
         {466, 45},
         anchor::kCenter,
         24,
         Color4B::WHITE,
         {121, 64, 8, 255},
         4,
         rill::TextHAlignment::CENTER},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.key);
        const Label* label = labelOf(text(t.key, ""));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getPosition(), t.position);
        EXPECT_EQ(label->getAnchorPoint(), t.anchor);
        EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, t.size);
        EXPECT_EQ(label->getTextColor(), t.textColor);
        EXPECT_EQ(label->getTTFConfig().outlineSize, t.outlineSize);
        if (t.outlineSize > 0) {
            EXPECT_EQ(label->getEffectColor(), t.outline);
        }
        EXPECT_EQ(label->getHorizontalAlignment(), t.alignment);
        EXPECT_EQ(copiesOf(text(t.key, "")), t.key == "town_detail_scene_base_back" ? 1 : 0)
            << "only the way back has its outline copied behind it";
    }
    // The title lies on its plate, so the place of the plate is read from the title's parent.
    const Label* title = labelOf(text("support_zelkie_shop_scene_title", ""));
    EXPECT_EQ(title->getParent()->getPosition(), Vec2(199, 955));
    EXPECT_FLOAT_EQ(title->getAdditionalKerning(), -1.2f);
    const Label* small = labelOf(text("support_zelkie_shop_scene_desc_small", ""));
    EXPECT_EQ(small->getColor(), Color3B(121, 64, 8));
    const Node* footer = labelOf(text("town_detail_scene_base_back", ""))->getParent();
    // Unlike the other places, this one depends on the screen: the footer follows the middle of
    // the visible area.
    EXPECT_EQ(footer->getPosition(), Vec2(visibleRect().center().x, 50));
    EXPECT_EQ(footer->getParent()->getLocalZOrder(), 0) << "the screen's own content is drawn over the footer";
    const auto& children = small->getParent()->getChildren();
    // Finds the plate by its place of (150, 806), passing over labels. The places of plate and
    // text in the list of children then tell which is drawn later and so lies on top.
    const auto subject = std::ranges::find_if(children, [](const Node* child) {
        return child->getPosition() == Vec2(150, 806) && !dynamic_cast<const Label*>(child);
    });
    ASSERT_NE(subject, children.end());
    EXPECT_GT(subject - children.begin(), std::ranges::find(children, small) - children.begin())
        << "the subject plate is drawn over the text beside it";

    // Back goes to the screen below, or else to the town; the key does what the footer does.
    for (const bool pushed : {true, false}) {
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(std::string(pushed ? "pushed" : "alone") + (byKey ? ", by the key" : ", by the footer"));
            runScene(makeScene<BaseScene>());
            // Kept so that the way back can be shown to lead to this very scene and not to a new
            // one of its kind.
            rill::Scene* below = currentScene();
            // A pushed counter has a scene below it to go back to. One that is run takes that
            // scene's place, so its way back has to open the town.
            if (pushed) {
                rill::Director::getInstance()->pushScene(SupportZelkieShopScene::createScene());
                step();
            } else {
                runScene(SupportZelkieShopScene::createScene());
            }
            settle();
            if (byKey)
                pressBack();
            else
                tapText(text("town_detail_scene_base_back", ""));
            // 0.5 s is still within the fade, and 0.3 s more is past its end. While the fade
            // lasts, the running scene is the transition itself, which is why the screens are
            // looked for only afterwards.
            advance(0.5f);
            EXPECT_NE(dynamic_cast<rill::TransitionFade*>(rill::Director::getInstance()->getRunningScene()), nullptr)
                << "a fade of 0.6 s is under way";
            advance(0.3f);
            EXPECT_EQ(find<SupportZelkieShopScene>(), nullptr);
            if (pushed) {
                EXPECT_EQ(currentScene(), below);
            } else {
                EXPECT_NE(find<TownScene>(), nullptr);
            }
        }
    }
}

TEST_F(CountersTest, ACoinShopCounterShowsItsHelpOnceAndLeavesTheRowsMarksToTheShop) {
    NewFlagManager* marks = NewFlagManager::getInstance();
    const std::string mark = newflag::kFoodItem(1);
    TutorialStatus::setUnlockTutorialDone(unlockflag::kCoinShop, true);
    // Setting a help's flag to true makes the help due: the counter shows it when it next opens
    // and the flag is false afterwards, so the second visit goes without.
    TutorialStatus::setUnlockTutorialDone(unlockflag::kFoodShopHelp, true);
    const auto foods = [] { return asGoods(FoodManager::getInstance()->getFoodsSortedByShopOrder()); };

    // The counter alone, pushed over another screen: the help comes once and is all that happens.
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first visit" : "second visit");
        // Set before each visit, so the check at the end of the visit tells whether the counter
        // has cleared it.
        marks->setFlag(mark);
        runScene(makeScene<BaseScene>());
        rill::Director::getInstance()->pushScene(ShopDetailScene::createScene(ShopManager::ShopType::Food, foods()));
        step();
        settle();
        EXPECT_EQ(find<TutorialPopup>() != nullptr, first);
        // On the first visit the back key closes the help, and the footer is then needed to leave.
        // On the second there is no help, so the same key already leaves the counter.
        pressBack();
        settle();
        EXPECT_FALSE(TutorialStatus::isUnlockTutorialDone(unlockflag::kFoodShopHelp, true));
        EXPECT_TRUE(TutorialStatus::isUnlockTutorialDone(unlockflag::kCoinShop, false))
            << "closing the counter's help is not the end of the coin shop's tutorial";
        if (first)
            tapText(text("town_detail_scene_base_back", ""));
        // Longer than the fade of 0.6 s, so the change of scenes is over.
        advance(0.9f);
        EXPECT_EQ(find<ShopDetailScene>(), nullptr);
        EXPECT_TRUE(marks->isNew(mark)) << "the counter clears no mark";
    }

    // From the coin shop, the marks stay while the player is at the counter and go once the player is back.
    runScene(TownScene::createScene(0));
    settle();
    const Label* caption = labelOf(text("shop_detail_scene_title_food", ""));
    ASSERT_NE(caption, nullptr);
    // The caption's parent is the button that takes the tap.
    tap(caption->getParent());
    advance(0.9f);
    ASSERT_NE(find<ShopDetailScene>(), nullptr);
    EXPECT_TRUE(marks->isNew(mark));
    tapText(text("town_detail_scene_base_back", ""));
    advance(0.9f);
    EXPECT_NE(find<ShopScene>(), nullptr);
    // The mark goes on the way back through the shop and not on the way in, so the player still
    // sees it at the counter.
    EXPECT_FALSE(marks->isNew(mark));
}

TEST_F(CountersTest, ACoinShopCounterTakesItsTextsAndHelpFromItsKindAndListsItsRowsFromTheTop) {
    using enum ShopManager::ShopType;
    const auto foods = [] { return asGoods(FoodManager::getInstance()->getFoodsSortedByShopOrder()); };
    const auto trainings = [] { return asGoods(TrainingManager::getInstance()->getSortedTrainings()); };
    const struct {
        ShopManager::ShopType type;
        // A function, so that the goods are fetched when the case runs, and a case can just as
        // well give an empty list.
        std::function<std::vector<Buyable*>()> items;
        std::string_view title, plate, description, small;
        int help;
        TutorialPopupType helpType;
    } cases[] = {
        {Food, foods, "shop_detail_scene_title_food", "images/town_detail_coin_food_title_icon.png",
         "shop_detail_scene_desc_food", "shop_detail_scene_desc_small_food", unlockflag::kFoodShopHelp,
         TutorialPopupType::FoodShop},
        {Training, trainings, "shop_detail_scene_title_training", "images/town_detail_coin_training_title_icon.png",
         "shop_detail_scene_desc_training", "shop_detail_scene_desc_small_training", unlockflag::kTrainingShopHelp,
         TutorialPopupType::TrainingShop},
        // A kind that is not the food counter's reads as the training counter.
        {static_cast<ShopManager::ShopType>(7), [] { return std::vector<Buyable*>(); },
         "shop_detail_scene_title_training", "images/town_detail_coin_training_title_icon.png",
         "shop_detail_scene_desc_training", "shop_detail_scene_desc_small_training", unlockflag::kTrainingShopHelp,
         TutorialPopupType::TrainingShop},
    };
    for (const auto& [type, items, title, plate, description, small, help, helpType] : cases) {
        SCOPED_TRACE(title);
        // Makes the help due, so the counter has to show it on opening and leave the flag false.
        TutorialStatus::setUnlockTutorialDone(help, true);
        const std::vector<Buyable*> goods = items();
        runScene(ShopDetailScene::createScene(type, goods));
        settle();
        const auto* counter = find<ShopDetailScene>();
        ASSERT_NE(counter, nullptr);
        for (const std::string_view key : {title, description, small})
            EXPECT_NE(labelSaying(screen(), text(key, "")), nullptr) << key;
        // The title lies on its plate, so the plate is the label's parent. Comparing the textures
        // shows that it is the right picture for this kind of counter.
        const auto* plateSprite = dynamic_cast<const Sprite*>(labelSaying(screen(), text(title, ""))->getParent());
        ASSERT_NE(plateSprite, nullptr);
        EXPECT_EQ(plateSprite->getTexture(), sprite(plate)->getTexture());
        ASSERT_NE(find<TutorialPopup>(), nullptr);
        EXPECT_TRUE(shows(getTutorialPages(helpType).front().title));
        EXPECT_FALSE(TutorialStatus::isUnlockTutorialDone(help, true));

        rill::extension::TableView* table = counter->getTableView();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getParent(), counter);
        EXPECT_EQ(table->getViewSize(), Size(640, 666));
        EXPECT_EQ(table->getPosition(), Vec2(106, 99));
        EXPECT_EQ(table->getDirection(), rill::extension::ScrollView::Direction::VERTICAL);
        EXPECT_EQ(table->getVerticalFillOrder(), rill::extension::TableView::VerticalFillOrder::TOP_DOWN);
        EXPECT_EQ(table->getDataSource(), counter);
        EXPECT_EQ(table->getDelegate(), counter);
        // Two goods would give 300, and the last case, which has none, gives a table without
        // height.
        EXPECT_EQ(table->getContentSize().height, 150.0f * static_cast<float>(goods.size())) << "rows of 150";
        // A list with fewer than two rows has no pair to compare, as in the last case.
        if (goods.size() >= 2) {
            const auto* first = table->cellAtIndex(0);
            const auto* second = table->cellAtIndex(1);
            ASSERT_NE(first, nullptr);
            ASSERT_NE(second, nullptr);
            // y grows upwards, so a first row that is 150 higher than the second means that the
            // list is filled from the top.
            EXPECT_EQ(first->getPosition().y - second->getPosition().y, 150) << "the first row is at the top";
        }
    }
}

TEST_F(CountersTest, TheEndOfTheCoinShopsTutorialRefreshesTheRowsOfAnOpenCounter) {
    TutorialStatus::setUnlockTutorialDone(unlockflag::kCoinShop, true);
    // No help is due here, so no popup comes up over the rows.
    TutorialStatus::setUnlockTutorialDone(unlockflag::kFoodShopHelp, false);
    const std::vector<Buyable*> foods = asGoods(FoodManager::getInstance()->getFoodsSortedByShopOrder());
    ASSERT_FALSE(foods.empty());
    Buyable* first = foods.front();
    // The level is read off the row, so the test needs goods that the player already has.
    ASSERT_TRUE(first->isOwned());
    const int level = first->getLevel();
    runScene(ShopDetailScene::createScene(ShopManager::ShopType::Food, foods));
    settle();
    const auto says = [](int lv) { return format(text("shop_cell_level", ""), lv); };
    ASSERT_NE(labelOf(says(level)), nullptr);
    ASSERT_TRUE(first->levelUp());
    step();
    EXPECT_EQ(labelOf(says(level + 1)), nullptr) << "the rows are not refreshed by themselves";
    // Raising the level has changed the data alone; this event is what makes the open counter draw
    // its rows anew.
    rill::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(notif::kTutorialCoinShopDescFinish);
    step();
    EXPECT_NE(labelOf(says(level + 1)), nullptr);
}

TEST_F(CountersTest, TheSpecialShopsTitlesStandOnAThickerOutlineAndTheCoinCountersDoNot) {
    const struct {
        std::string_view title;
        std::string_view description;
        std::function<rill::Scene*()> page;
        // How many copies stand behind the title and behind the description: one each in the
        // special shop, none at the coin counter.
        int copies;
    } cases[] = {
        {"special_shop_detail_scene_title_deco", "special_shop_detail_scene_desc_deco",
         [] { return SpecialShopDetailScene::createScene(SpecialShopDetailScene::Tab::Decorations); }, 1},
        {"special_shop_detail_scene_title_item", "special_shop_detail_scene_desc_item",
         [] { return SpecialShopDetailScene::createScene(SpecialShopDetailScene::Tab::Items); }, 1},
        {"shop_detail_scene_title_food", "shop_detail_scene_desc_food",
         [] { return ShopDetailScene::createScene(ShopManager::ShopType::Food, {}); }, 0},
    };
    for (const auto& [title, description, page, copies] : cases) {
        SCOPED_TRACE(title);
        runScene(page());
        for (const std::string_view key : {title, description}) {
            Label* label = labelSaying(screen(), text(key, ""));
            ASSERT_NE(label, nullptr) << key;
            // The copy says the same as the text in front of it, so the search may have given the
            // copy. Its parent is then the text that is meant.
            if (auto* owner = dynamic_cast<Label*>(label->getParent()))
                label = owner;
            int found = 0;
            for (const Node* child : label->getChildren()) {
                const auto* copy = dynamic_cast<const Label*>(child);
                // A child counts if it is a label with the same words and a negative order, which
                // puts it behind its parent. The condition adds 0 or 1 to the sum.
                found += copy && copy->getString() == label->getString() && copy->getLocalZOrder() < 0;
            }
            EXPECT_EQ(found, copies) << key;
        }
    }
}

TEST_F(CountersTest, ATownPageClearsTheMarksOfACountersRowsOnceThePlayerIsBackAndACounterAloneClearsNone) {
    const struct {
        // The page of the town that leads to the counter: 0 for the coin shop, 1 for the special
        // shop.
        int tab;
        std::string_view caption;
        std::string mark;
        std::function<rill::Scene*()> counter;
    } cases[] = {
        {0, "shop_detail_scene_title_training", newflag::kTrainingItem(2),
         [] { return ShopDetailScene::createScene(ShopManager::ShopType::Training, {}); }},
        {1, "special_shop_detail_scene_title_deco", newflag::kDecoItem(1),
         [] { return SpecialShopDetailScene::createScene(SpecialShopDetailScene::Tab::Decorations); }},
        {1, "special_shop_detail_scene_title_item", newflag::kConsumableItem(1),
         [] { return SpecialShopDetailScene::createScene(SpecialShopDetailScene::Tab::Items); }},
    };
    NewFlagManager* marks = NewFlagManager::getInstance();
    for (const auto& [tab, caption, mark, counter] : cases) {
        SCOPED_TRACE(caption);
        marks->setFlag(mark);
        runScene(makeScene<BaseScene>());
        // First the counter without a town beneath it: opening and leaving it must not touch the
        // mark.
        rill::Director::getInstance()->pushScene(counter());
        step();
        settle();
        // A help popup takes the back key for itself, so whatever help there is has to be gone
        // before the key below can leave the counter.
        while (find<TutorialPopup>()) {
            pressBack();
            settle();
        }
        pressBack();
        advance(0.9f);
        EXPECT_TRUE(marks->isNew(mark)) << "the counter clears no mark";

        // The mark is still set from above. This time the counter is reached through the town's
        // page, which has to clear it when the player comes back.
        runScene(TownScene::createScene(tab));
        settle();
        const Label* label = labelOf(text(caption, ""));
        ASSERT_NE(label, nullptr);
        tap(label->getParent());
        advance(0.9f);
        while (find<TutorialPopup>()) {
            pressBack();
            settle();
        }
        EXPECT_TRUE(marks->isNew(mark)) << "the rows keep their marks while the player looks at them";
        tapText(text("town_detail_scene_base_back", ""));
        advance(0.9f);
        EXPECT_FALSE(marks->isNew(mark));
    }
}

TEST_F(CountersTest, ADetailScreenWhoseTextsAreNotSetLeavesThemEmpty) {
    // The bare frame, with no counter to fill in its texts.
    runScene(makeScene<TownDetailSceneBase>());
    std::vector<Vec2> empty;
    screen()->enumerateChildren("//.*", [&](Node* node) {
        if (const auto* label = dynamic_cast<const Label*>(node); label && label->getString().empty())
            empty.push_back(label->getPosition());
        return false;
    });
    // Sorted by x, so the order of the walk does not matter. The three places are those that the
    // title, the small description and the large one have on a filled screen.
    std::ranges::sort(empty, [](Vec2 a, Vec2 b) { return a.x < b.x; });
    EXPECT_EQ(empty, (std::vector<Vec2>{{63, 29}, {175, 806}, {452, 952}}));
}

} // namespace
} // namespace bramfin::test
