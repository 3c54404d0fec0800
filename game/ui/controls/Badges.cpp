#include "game/ui/controls/Badges.h"

#include "engine/renderer/Texture2D.h"
#include "game/ui/Behaviour.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Layout.h"

namespace bramfin {

namespace {

void pulse(Node* node) {
    auto* swell = rill::ScaleBy::create(0.5f, 1.2f);
    runForever(node, swell, swell->reverse());
}

} // namespace

bool BadgeSprite::init(int count) {
    if (!initWithFile("images/common_notification_bg.png"))
        return false;
    label_ = placeCentered(this, bodyLabel("", 20, palette::kWhite));
    setCount(count);
    return true;
}

void BadgeSprite::setCount(int count) {
    label_->setString(std::to_string(count));
    setVisible(count > 0);
}

void BadgeSprite::showExclamation() {
    label_->setPosition(getContentSize().center() - Vec2(0, 1));
    label_->setString("!");
    setVisible(true);
}

void BadgeSprite::startPulse() {
    pulse(this);
}

bool NewIcon::init(float fontSize, bool pulsing) {
    Label* word = outlinedLabel(text("new_icon", "NEW"), fontSize, {251, 81, 41}, 4);
    // The pulse scales the word, so its letters are smoothed.
    for (int index = 0; index < word->getStringLength(); ++index) {
        if (Sprite* letter = word->getLetter(index); letter && letter->getTexture())
            letter->getTexture()->setAntiAliasTexParameters();
    }
    LabelUtil::addOutlineBehind(word);
    setAnchorPoint(anchor::kCenter);
    setContentSize(word->getContentSize());
    placeCentered(this, word);
    if (pulsing)
        pulse(word);
    return true;
}

} // namespace bramfin
