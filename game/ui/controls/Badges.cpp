/*
 * Draws the small marks that call attention to a button or an item: a disc with a count, and an
 * outlined word. Both centre a label in themselves and can share the same endless pulse, which the
 * disc starts on request and the word at creation.
 */
#include "game/ui/controls/Badges.h"

#include "engine/renderer/Texture2D.h"
#include "game/base/LanguageUtils.h"
#include "game/ui/Behaviour.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Layout.h"

namespace bramfin {

namespace {

void pulse(Node* node) {
    // The scaling is relative, so a node keeps the scale it had: it grows to 1.2 times that in
    // half a second, and the reverse brings it back in the next.
    auto* swell = rill::ScaleBy::create(0.5f, 1.2f);
    runForever(node, swell, swell->reverse());
}

} // namespace

bool BadgeSprite::init(int count) {
    if (!initWithFile("images/common_notification_bg.png"))
        return false;
    // The label must exist before `setCount` writes to it.
    makeLabel();
    setCount(count);
    return true;
}

void BadgeSprite::makeLabel() {
    label_ = Label::createWithTTF("", LanguageUtils::getFontPath(), 20, Size::ZERO, rill::TextHAlignment::LEFT,
                                  rill::TextVAlignment::TOP);
    label_->setColor(palette::kWhite);
    placeCentered(this, label_);
}

void BadgeSprite::setCount(int count) {
    count_ = count;
    label_->setString(format("%d", count));
    // A negative count hides the badge just as zero does.
    setVisible(count > 0);
    label_->setVisible(count > 0);
}

void BadgeSprite::showExclamation() {
    label_->setPositionY(label_->getPositionY() - 1);
    // `count_` is left as it is, and the next `setCount` replaces the mark with a number.
    label_->setString("!");
    setVisible(true);
    label_->setVisible(true);
}

void BadgeSprite::startPulse() {
    pulse(this);
}

bool NewIcon::init(float fontSize, bool pulsing) {
    if (!Node::init())
        return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(anchor::kCenter);
    Label* word = Label::createWithTTF(text("new_icon", "NEW"), LanguageUtils::getFontPath(), fontSize, Size::ZERO,
                                       rill::TextHAlignment::LEFT, rill::TextVAlignment::TOP);
    word->setTextColor({255, 255, 255, 255});
    word->enableOutline({251, 81, 41, 255}, 4);
    // This must come before the word is placed, because `placeCentered` reads the icon's size.
    setContentSize(word->getContentSize());
    placeCentered(this, word);
    // The pulse scales the word, so its letters are smoothed.
    for (int index = 0; index < word->getStringLength(); ++index) {
        // A character may have no letter sprite or no texture, such as a space, and is passed
        // over.
        if (Sprite* letter = word->getLetter(index); letter && letter->getTexture())
            letter->getTexture()->setAntiAliasTexParameters();
    }
    // The copy takes over the word's outline colour, so it follows `enableOutline`. As the word's
    // child, it pulses along.
    LabelUtil::addOutlineBehind(word);
    // Only the word swells, so the icon's own scale and size stay as its owner set them.
    if (pulsing)
        pulse(word);
    return true;
}

} // namespace bramfin
