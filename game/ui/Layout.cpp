/*
 * Builds the pictures, panels and labels that screens are made of, and attaches them to their
 * parents. Labels start from `bodyLabel`, and the other text helpers adjust a label in place and
 * give it back, so that calls can be nested. Attaching is where menu items get the menu they need
 * in order to be pressed.
 */
#include "game/ui/Layout.h"

#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "game/base/LanguageUtils.h"
#include "game/ui/LabelUtil.h"

namespace bramfin {

namespace {

/// Buttons placed one after the other share a menu, and so one finger, without changing the order of drawing.
Node* menuFor(Node* parent, int z) {
    constexpr std::string_view kName = "buttons";
    const auto& siblings = parent->getChildren();
    // Only the last child is considered. After button, button, picture, button, the third button
    // gets a new menu, since joining the first would draw it beneath the picture.
    if (!siblings.empty() && siblings.back()->getName() == kName && siblings.back()->getLocalZOrder() == z)
        return siblings.back();
    auto* menu = rill::Menu::create();
    // At the parent's origin, an item's position means the same in the menu as it would in the
    // parent.
    menu->setPosition(Vec2::ZERO);
    parent->addChild(menu, z, kName);
    return menu;
}

} // namespace

Rect visibleRect() {
    const auto* director = rill::Director::getInstance();
    return {director->getVisibleOrigin(), director->getVisibleSize()};
}

void attach(Node* parent, Node* child, int z) {
    // An item added straight to a menu needs no other, and anything that is not a menu item goes
    // to the parent itself.
    const bool needsMenu = dynamic_cast<rill::MenuItem*>(child) && !dynamic_cast<rill::Menu*>(parent);
    (needsMenu ? menuFor(parent, z) : parent)->addChild(child, z);
}

void cascadeOpacity(Node* root) {
    root->setCascadeOpacityEnabled(true);
    for (Node* child : root->getChildren())
        cascadeOpacity(child);
}

Sprite* sprite(std::string_view file) {
    Sprite* picture = Sprite::create(file);
    // The empty sprite lets callers place and scale the result without a check.
    return picture ? picture : Sprite::create();
}

rill::ui::Scale9Sprite* panel(const Skin& skin, Size size) {
    auto* picture = rill::ui::Scale9Sprite::create(skin.file, skin.rect, skin.capInsets);
    picture->setContentSize(size);
    return picture;
}

Label* bodyLabel(std::string_view words, float size, Color3B color) {
    auto* label =
        Label::createWithTTF(words, LanguageUtils::getFontPath(), size, Size::ZERO, rill::TextHAlignment::CENTER);
    label->setColor(color);
    return label;
}

Label* outlinedLabel(std::string_view words, float size, Color3B outline, int thickness, Color3B color) {
    // `color` goes to the text colour below, while the node colour that `bodyLabel` sets stays
    // white.
    Label* label = bodyLabel(words, size, palette::kWhite);
    label->setTextColor(Color4B(color));
    label->enableOutline(Color4B(outline), thickness);
    return label;
}

Label* fit(Label* label, float maxWidth) {
    LabelUtil::fitFontSizeToWidth(label, maxWidth);
    return label;
}

Label* fit(Label* label, Size room) {
    // The height is measured after the width has been fitted, so the font shrinks no more than it
    // must: 400 by 60 in a room of 200 by 40 becomes about 200 by 30, and the second step does
    // nothing.
    LabelUtil::fitFontSizeToHeight(fit(label, room.width), room.height);
    return label;
}

Label* boxed(Label* label, Size box) {
    label->setDimensions(box.width, box.height);
    label->setAlignment(rill::TextHAlignment::CENTER, rill::TextVAlignment::CENTER);
    label->setOverflow(Label::Overflow::Shrink);
    return label;
}

Label* leftAligned(Label* label) {
    label->setAlignment(rill::TextHAlignment::LEFT);
    return label;
}

} // namespace bramfin
