/*
 * Draws the card of one random event and answers taps on it. init settles whether the event is
 * open and how often it has been met, and both the look and onTap follow from these: a closed
 * event shows a lock and tells how to unlock it, an open one not yet met tells where it occurs,
 * and a met one shows its picture and opens its page. The two values are not read again, so a
 * later change needs a new card.
 */
#include "game/notes/book/NoteEventCell.h"

#include "game/base/Text.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/story/RandomEvent.h"
#include "game/notes/book/NoteDetailPopups.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/controls/Badges.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/scene/BaseScene.h"

namespace bramfin {
namespace {

constexpr std::string_view kNewIconName = "newIcon";
/// The number stands over the picture.
constexpr int kOverPicture = 10;

Label* hintLabel(std::string_view words) {
    return bodyLabel(words, 21);
}

void showHint(std::string_view title, std::string_view hint) {
    AlertView::create()->show(title, hint);
}

} // namespace

bool NoteEventCell::init(RandomEvent* event, Node* view) {
    event_ = event;
    view_ = view;
    seenCount_ = event->getCount();
    // An event that has been met counts as open even if it is not available now, so it does not
    // fall back to the lock.
    open_ = event->isAvailable() || seenCount_ >= 1;
    // The background goes by the count alone: an event that is open but not yet met has the locked
    // background too, only without the lock icon.
    const char* card = seenCount_ == 0 ? "images/town_detail_collection_event_cell_lock.png"
                                       : "images/town_detail_collection_event_cell.png";
    if (!initWithFile(card))
        return false;

    place(this, sprite("images/town_detail_collection_event_cell_percent.png"), {35, 187}, kOverPicture);
    Label* number = bodyLabel(format(text("note_event_cell_number", "No.%d"), event->getNoteId()), 18, palette::kWhite);
    number->setAdditionalKerning(-0.9f);
    place(this, number, {37, 187}, kOverPicture);
    if (!open_) {
        place(this, sprite("images/town_detail_collection_event_icon_lock.png"), {89, 132});
        place(this, hintLabel(text("note_event_cell_check_unlock", "解放条件を\n見る")), {89, 68});
    } else if (seenCount_ >= 1) {
        place(this, sprite(format("images/illust_event_s_%d.png", event->getId())), {89, 101});
        addName();
    } else {
        place(this, hintLabel(text("note_event_cell_check_occurrance_type", "発生場所を\n見る")), {90, 101});
    }
    if (NewFlagManager::getInstance()->getNoteEventItemFlag(event->getId()))
        place(this, NewIcon::create(26, true), {156, 198})->setName(kNewIconName);
    return true;
}

void NoteEventCell::addName() {
    // Italian needs it: 'galleggiante che ticchetta' is 297 wide at 22, and cards stand 197 apart. Shrunk to 188, the
    // names of neighbours never run into each other.
    Label* name = place(this, fit(bodyLabel(event_->getNameForNote(), 22), 188), {90, -40});
    // A name that takes more than one line is set with a line height of 25 and moved up by 6, from
    // -40 to -34.
    if (name->getStringNumLines() > 1) {
        name->setLineHeight(25);
        name->setPositionY(name->getPositionY() + 6);
    }
}

void NoteEventCell::onTouchEnded(rill::Touch* touch, rill::Event* event) {
    // The bounding box is in the coordinates of the list's parent, so the touch is converted to
    // the parent's space and not to the list's own. Without a list every place counts as in view.
    const bool inView =
        !view_ || view_->getBoundingBox().containsPoint(view_->getParent()->convertTouchToNodeSpace(touch));
    // The press is checked before the base class handles the end of the touch. The base class is
    // called in either case, also when the finger was lifted outside the list.
    if (inView && isPressed())
        onTap();
    TouchableSprite::onTouchEnded(touch, event);
}

void NoteEventCell::onTap() {
    SoundManager::playSelectSE();
    if (!open_) {
        showHint(text("note_event_cell_unlock_hint_title", "解放条件"), event_->getUnlockHintText());
    } else if (seenCount_ >= 1) {
        // Only opening the page clears the mark; a tap that shows a hint leaves it. The stored
        // flag and the icon are separate: without the removal below, the icon would stay on this
        // card although the flag is gone.
        NewFlagManager::getInstance()->clearNoteEventItemFlag(event_->getId());
        if (Node* icon = getChildByName(kNewIconName))
            icon->removeFromParent();
        if (auto* popup = NoteEventDetailPopup::create(event_)) {
            addToPopupLayer(popup);
            popup->showAnimation([] {});
        }
    } else {
        showHint(text("note_event_cell_occurrance_hint_title", "出現場所"), event_->getOccurrenceText());
    }
}

} // namespace bramfin
