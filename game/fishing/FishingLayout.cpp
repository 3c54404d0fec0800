/*
 * Builds the pieces that the fishing screens share: rising bubbles, letterbox bars, an amount of
 * dia and two kinds of button content. Most attach their nodes to a parent that the caller passes
 * in, while diaAmount() returns a loose row for the caller to place.
 */
#include "game/fishing/FishingLayout.h"

#include "game/base/LanguageUtils.h"
#include "game/base/RandManager.h"
#include "game/data/fishing/FishingManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Router.h"
#include "game/ui/effects/Bubble.h"

namespace bramfin {

// Twenty bubbles are scattered over the lowest third of the window at once, so the water does not
// start empty. Those added later start at height 0.
void addRisingBubbles(Node* water, float top) {
    constexpr int kAtFirst = 20;
    // The window as it was when the water was made.
    const Rect view = visibleRect();
    // The across first, then the height.
    const auto addBubble = [water, view, top](bool anywhereLow) {
        RandManager* dice = RandManager::getInstance();
        const float x = dice->getRandomFloat(0, view.size.width);
        const float y = anywhereLow ? dice->getRandomFloat(0, view.size.height / 3) : 0;
        // The starting height is taken off the rise, so that all bubbles end at the same level.
        // With an origin of 0 and a top of 900, a bubble at 0 is given 1000 and one at 300 is
        // given 700.
        place(water, Bubble::create(), {x, y})->startRise(view.origin.y + top + 100 - y, 5, 15);
    };
    for (int i = 0; i < kAtFirst; ++i)
        addBubble(true);
    // The lambda is copied into the schedule and outlives this function, which is why it captures
    // the window and the top by value.
    water->schedule([addBubble](float) { addBubble(false); }, 1, "addBubble");
}

void addLetterbox(Node* screen, int z) {
    place(screen, sprite("images/fishing_event_black_upper.png"), {426, 1076}, z);
    place(screen, sprite("images/fishing_event_black_lower.png"), {426, 70}, z);
}

Node* diaAmount(Label* number, float gap) {
    Node* left = sprite("images/common_icon_diamond.png");
    Node* right = number;
    // Japanese has the icon before the number, the other languages after it. The row's width is a
    // sum, so the swap does not affect it: parts of 40 and 60 with a gap of 5 make 105 either way.
    if (LanguageUtils::isNonJapaneseLanguage())
        std::swap(left, right);

    const float width = left->getContentSize().width + gap + right->getContentSize().width;
    Node* row = Node::create();
    row->setContentSize({width, 100});
    row->setAnchorPoint({0.5f, 0});
    place(row, left, {0, 0}, anchor::kLeft);
    place(row, right, {width, 0}, anchor::kRight);
    return row;
}

MenuItemFile* withReFishingPrice(MenuItemFile* button, std::string_view caption, std::string_view priceFormat) {
    constexpr Color3B kPriceOutline{137, 69, 9};
    const float width = button->getContentSize().width;
    // Spanish needs the fit: "Volver a pescar" is 202 wide, and the button has 200 for it.
    place(button, LabelUtil::addOutlineBehind(fit(outlinedLabel(caption, 25, kDarkGreenOutline), width - 36)),
          {124, 68});
    // The price is read once, while the button is built. If it changes later, the label keeps the
    // old number.
    Label* price = outlinedLabel(format(priceFormat, FishingManager::create()->getReFishingPrice()), 32, kPriceOutline);
    place(button, diaAmount(LabelUtil::addOutlineBehind(price), 5), {width / 2, 32});
    return button;
}

MenuItemFile* patternListButton(std::string_view image, Vec2 captionPosition) {
    auto* button = MenuItemFile::create(image, [](MyMenuItem* tapped) {
        // The mark is looked up at each tap because it is the caller's to add. Without one, or
        // after it has gone, the tap just opens the list.
        if (Node* mark = tapped->getChildByName("newIcon"))
            mark->removeFromParent();
        router::openFishingPatternList();
    });
    Label* caption = outlinedLabel(text("fishin_pattern_list_popup_title", "つれるもよう一覧"), 20, {141, 73, 15}, 4,
                                   palette::kCream);
    place(button, LabelUtil::addOutlineBehind(caption), captionPosition);
    return repeatable(button);
}

} // namespace bramfin
