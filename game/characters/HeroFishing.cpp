#include "game/characters/HeroFishing.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace bramfin {

namespace {

constexpr float kPopSeconds = 0.3f;

rill::ActionEase* popTo(float scale) {
    return rill::EaseBackOut::create(rill::ScaleTo::create(kPopSeconds, scale));
}

/// A hero not yet in a scene has nothing to show the mark over.
rill::Node* popIn(rill::Node* parent, std::string_view picture, rill::Vec2 foot) {
    rill::Sprite* popup = parent ? rill::Sprite::create(picture) : nullptr;
    if (!popup)
        return nullptr;
    popup->setAnchorPoint({0.5f, 0});
    popup->setPosition(foot);
    popup->setScale(0);
    parent->addChild(popup);
    popup->runAction(popTo(1));
    return popup;
}

void popOut(rill::RefPtr<rill::Node>& popup) {
    if (!popup)
        return;
    popup->runAction(rill::Sequence::create(popTo(0), rill::RemoveSelf::create()));
    popup.reset();
}

} // namespace

// A mark still up from before is taken away first; forgotten, it would stay on the scene for good.
void HeroFishing::showHitPopup() {
    popOut(hitPopup_);
    hitPopup_ = popIn(parent_, "images/fishing_event_popup_hit.png", {396, 682});
}

void HeroFishing::hideHitPopup() {
    popOut(hitPopup_);
}

void HeroFishing::showHurryPopup() {
    popOut(hurryPopup_);
    hurryPopup_ = popIn(parent_, "images/fishing_event_popup_hurry.png", {288, 712});
}

void HeroFishing::hideHurryPopup() {
    popOut(hurryPopup_);
}

void HeroFishing::pulseHurryPopupTo(float scale) {
    if (hurryPopup_)
        hurryPopup_->runAction(rill::Sequence::create(popTo(0), popTo(scale)));
}

} // namespace bramfin
