#include "game/notes/book/NoteCard.h"

#include "engine/widgets/ScrollView.h"
#include "game/data/player/NewFlagManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/controls/Badges.h"
#include "game/ui/popups/PopupBaseLayer.h"

namespace bramfin {
namespace {

constexpr std::string_view kNewIconName = "newIcon";
constexpr int kOverPicture = 10;

} // namespace

bool NoteCard::initCard(std::string_view file, rill::extension::ScrollView* view, std::string newFlag) {
    view_ = view;
    newFlag_ = std::move(newFlag);
    return initWithFile(file);
}

void NoteCard::addNumber(std::string_view plateFile, std::string_view number) {
    Label* label = bodyLabel(number, 18, palette::kWhite);
    label->setAdditionalKerning(-0.9f);
    place(this, sprite(plateFile), {35, 187}, kOverPicture);
    place(this, fit(label, 62), {37, 187}, kOverPicture);
}

void NoteCard::addNewIcon(Vec2 position) {
    if (NewFlagManager::getInstance()->isNew(newFlag_))
        place(this, NewIcon::create(26, true), position)->setName(kNewIconName);
}

void NoteCard::openDetail(PopupBaseLayer* popup) {
    SoundManager::playSelectSE();
    NewFlagManager::getInstance()->clearFlag(newFlag_);
    if (Node* icon = getChildByName(kNewIconName))
        icon->removeFromParent();
    popup->open();
}

// A card scrolled out of the notebook's view is not lit by a press there either.
bool NoteCard::onTouchBegan(rill::Touch* touch, rill::Event* event) {
    // A press on the part of a card that the list has scrolled out of sight is no press, even if it ends in sight.
    return isInView(touch) && TouchableSprite::onTouchBegan(touch, event);
}

void NoteCard::onTouchEnded(rill::Touch* touch, rill::Event* event) {
    if (isInView(touch))
        TouchableSprite::onTouchEnded(touch, event);
    else
        onTouchCancelled(touch, event);
}

bool NoteCard::isInView(rill::Touch* touch) const {
    return !view_ || Rect(Vec2(), view_->getViewSize()).containsPoint(view_->convertTouchToNodeSpace(touch));
}

} // namespace bramfin
