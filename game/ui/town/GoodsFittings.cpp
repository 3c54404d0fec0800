/*
 * Builds the buttons, price tags, star rows and creature details that shop screens place in their
 * own windows. Nothing is kept between calls: each function adds its nodes to the parent it is
 * given, or returns a new button for the caller to place. The larger parts are made from the
 * smaller ones, so a change to addPrice also shows in payButton, and one to addRankStars in
 * addCreatureProfile.
 */
#include "game/ui/town/GoodsFittings.h"

#include "game/base/LanguageUtils.h"
#include "game/data/pond/SupportZelkie.h"
#include "game/ui/LabelUtil.h"

namespace bramfin {
namespace {

constexpr Size kOfferButtonSize{238, 98};
constexpr Color3B kPriceOutline{137, 69, 9};

void addHeadline(Node* window, std::string_view heading, float y) {
    Node* strip = place(window, sprite("images/town_detail_diamond_popup_headline_bg.png"), {286, y});
    place(strip, bodyLabel(heading, 22), {21, 19}, anchor::kLeft);
}

} // namespace

void addPrice(Node* button, Label* amount, std::string_view icon, float y, float gap) {
    constexpr float kMargin = 10;
    const float width = button->getContentSize().width;
    Node* right = sprite(icon);
    // The amount gives way, not the icon: on a button 238 wide with an icon of 40 and a gap of 7,
    // it may take 181.
    Node* left = fit(amount, width - right->getContentSize().width - gap - kMargin);
    // The amount comes first in other languages, the icon first in Japanese. The swap has to
    // precede the seam, which depends on which part is on the left.
    if (!LanguageUtils::isNonJapaneseLanguage())
        std::swap(left, right);
    // The middle of the gap, chosen to leave equal space at both ends. With a width of 238, parts
    // of 60 and 40 and a gap of 7, the seam is at 129. The pair then runs from 65.5 to 172.5, with
    // 65.5 left on either side.
    const float seam = (width + left->getContentSize().width - right->getContentSize().width) / 2;
    place(button, left, {seam - gap / 2, y}, anchor::kRight);
    place(button, right, {seam + gap / 2, y}, anchor::kLeft);
}

MenuItemFile* declineButton(std::string_view caption, const OnTap& onTap, int outline) {
    auto* button = MenuItemFile::createScale9(skin::kSquareButton, kOfferButtonSize, onTap);
    LabelUtil::addOutlineBehind(place(button, outlinedLabel(caption, 28, palette::kGreenOutline, outline), {119, 51}));
    return withCancelSound(button);
}

MenuItemFile* payButton(std::string_view caption, int price, std::string_view icon, const OnTap& onTap) {
    auto* button = MenuItemFile::createScale9(skin::kSquareButton, kOfferButtonSize, onTap);
    LabelUtil::addOutlineBehind(place(button, outlinedLabel(caption, 25, palette::kGreenOutline), {119, 69}));
    addPrice(button, LabelUtil::addOutlineBehind(outlinedLabel(std::to_string(price), 28, kPriceOutline)), icon, 33);
    return button;
}

// Level 3 of 5 gives three lit stars and two unlit; a maximum of 0 gives none.
void addRankStars(Node* parent, const SupportZelkie& creature, std::string_view stem, Vec2 first, float step) {
    for (int rank = 0; rank < creature.getMaxLevel(); ++rank)
        place(parent, sprite(format("%s_%s.png", stem, rank < creature.getLevel() ? "on" : "off")),
              first + Vec2(step * static_cast<float>(rank), 0));
}

// The rows hang at fixed distances below `y`, but the skill text follows `skillTop` alone, so the
// caller must choose the two to suit each other. With ten ranks the last star stands at 235 + 9 *
// 33 = 532; at 36 apart it would be at 559.
void addCreatureProfile(Node* window, const SupportZelkie& creature, std::string_view skillHeading, float y,
                        float skillTop) {
    place(window, sprite(format("images/illust_zelkie_m_%d.png", creature.getTypeId())), {123, y});
    // German needs it: "Glühwürmchenlaterne" is 359 wide.
    place(window, fit(bodyLabel(creature.getItemName(), 32), 320), {219, y + 32}, anchor::kLeft);
    // Ten stars 36 apart would reach past the window's right edge, so that many close up a little.
    addRankStars(window, creature, "images/town_detail_diamond_popup_icon_star", {235, y - 21},
                 creature.getMaxLevel() > 9 ? 33 : 36);

    addHeadline(window, text("support_zelkie_shop_buy_popup_zelkie", "ゼルキー"), y - 98);
    place(window, bodyLabel(creature.getName(), 24), {75, y - 151}, anchor::kLeft);

    addHeadline(window, skillHeading, y - 214);
    const std::string recovery = format(text("support_zelkie_shop_buy_popup_refresh_time", "（ 回復時間： %s ）"),
                                        creature.getRefreshTimeText());
    Label* skill = leftAligned(bodyLabel(creature.getSkillDesc() + "\n" + recovery, 24));
    skill->setDimensions(444, 150);
    // The height of 150 is only a start: the label takes the height its wrapped text needs, and
    // the top left anchor makes it grow downwards.
    skill->setOverflow(Label::Overflow::ResizeHeight);
    place(window, skill, {72, skillTop}, anchor::kTopLeft);
}

} // namespace bramfin
