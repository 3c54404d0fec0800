#include "engine/text/Label.h"
#include "game/app/age/AgeCheckPopup.h"
#include "game/app/age/DiaShopAgeConfirmPopup.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/shop/counters/SupportZelkieShopBuyPopup.h"
#include "game/shop/counters/SupportZelkieShopScene.h"
#include "game/shop/dia/DiaShopBuyPopup.h"
#include "tests/support/ScreenTest.h"

#include <algorithm>

namespace bramfin::test {
namespace {

using CountersTest = ScreenTest;

/// The label drawn last of those in view whose text begins with those words, other than the copies behind outlines.
Label* labelOf(std::string_view words) {
    Label* found = nullptr;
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
    Vec2 position;
    Vec2 anchor = anchor::kCenter;
};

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
    if (!label)
        return -1;
    return static_cast<int>(std::ranges::count_if(
        label->getChildren(), [](const Node* child) { return dynamic_cast<const Label*>(child) != nullptr; }));
}

TEST_F(CountersTest, ACreaturesRowSaysWhoComesOrWhereItIsWonUnderItsStars) {
    runScene(SupportZelkieShopScene::createScene());
    settle();
    expectPlaced({{"A prize in the", {194, 31}, anchor::kLeft}, {"Attracts", {165, 31}, anchor::kLeft}});
    for (const std::string_view words : {"Buy", "250"})
        EXPECT_EQ(copiesOf(words), 1) << words;

    creature(4)->levelUp();
    runScene(SupportZelkieShopScene::createScene());
    settle();
    expectPlaced({{"Details", {55, 38}}});
}

TEST_F(CountersTest, ACreaturesPopupGrowsItsSkillDownwardsAndCentresItsButtons) {
    const auto ignore = [](bool /*bought*/) {};
    SupportZelkieShopBuyPopup::create(creature(5))->showWithCallback(ignore);
    settle();
    const std::string skill = creature(5)->getSkillDesc();
    expectPlaced({{skill, {72, 289}, anchor::kTopLeft}, {"Cancel", {119, 51}}});
    const Label* text = labelOf(skill);
    EXPECT_EQ(text->getOverflow(), Label::Overflow::ResizeHeight);
    EXPECT_EQ(text->getDimensions().width, 444);
    EXPECT_EQ(copiesOf("300"), 1);
    pressBack();
    settle();

    creature(4)->levelUp();
    SupportZelkieShopBuyPopup::create(creature(4))->showWithCallback(ignore);
    settle();
    expectPlaced({{"Details", {286, 668}}, {"OK", {247, 51}}});
    EXPECT_EQ(labelOf("OK")->getParent()->getContentSize(), Size(494, 98));
    EXPECT_EQ(labelOf("Cancel"), nullptr);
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

TEST_F(CountersTest, TheAgeQuestionsSetTheirAnswersWhereTheyBelong) {
    DiaShopAgeConfirmPopup::create(5000)->showWithCallback([](bool /*allowed*/) {});
    settle();
    for (const std::string_view answer : {"Yes", "No"}) {
        expectPlaced({{answer, {119, 51}}});
        EXPECT_EQ(labelOf(answer)->getAdditionalKerning(), -0.7f) << answer;
    }
    pressBack();
    settle();

    AgeCheckPopup::create()->open();
    settle();
    expectPlaced({{"No", {120, 52}}, {"OK", {120, 53}}});
}

} // namespace
} // namespace bramfin::test
