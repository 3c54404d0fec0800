#include "game/notes/book/NoteEventCell.h"

#include "game/base/Text.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/story/RandomEvent.h"
#include "game/notes/book/NoteDetailPopups.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/popups/AlertView.h"

namespace bramfin {
namespace {

Label* hintLabel(std::string_view words) {
    return fit(bodyLabel(words, 21), {150, 64});
}

void showHint(std::string_view title, std::string_view hint) {
    SoundManager::playSelectSE();
    AlertView::create()->show(title, hint);
}

} // namespace

bool NoteEventCell::init(const RandomEvent* event, rill::extension::ScrollView* view) {
    event_ = event;
    seenCount_ = event->getCount();
    open_ = event->isAvailable() || seenCount_ >= 1;
    const char* card = seenCount_ == 0 ? "images/town_detail_collection_event_cell_lock.png"
                                       : "images/town_detail_collection_event_cell.png";
    if (!initCard(card, view, newflag::kNoteEventItem(event->getId())))
        return false;

    addNumber("images/town_detail_collection_event_cell_percent.png",
              format(text("note_event_cell_number", "No.%d"), event->getNoteId()));
    if (!open_) {
        place(this, sprite("images/town_detail_collection_event_icon_lock.png"), {89, 132});
        place(this, hintLabel(text("note_event_cell_check_unlock", "解放条件を\n見る")), {89, 68});
    } else if (seenCount_ >= 1) {
        place(this, sprite(format("images/illust_event_s_%d.png", event->getId())), {89, 101});
        addName();
    } else {
        place(this, hintLabel(text("note_event_cell_check_occurrance_type", "発生場所を\n見る")), {90, 101});
    }
    addNewIcon({156, 198});
    return true;
}

void NoteEventCell::addName() {
    Label* name = place(this, fit(bodyLabel(event_->getNameForNote(), 22), 188), {90, -40});
    if (name->getStringNumLines() > 1) {
        name->setLineHeight(25);
        name->setPositionY(name->getPositionY() + 6);
    }
}

void NoteEventCell::onTapped() {
    if (!open_)
        showHint(text("note_event_cell_unlock_hint_title", "解放条件"), event_->getUnlockHintText());
    else if (seenCount_ >= 1)
        openDetail(NoteEventDetailPopup::create(event_));
    else
        showHint(text("note_event_cell_occurrance_hint_title", "出現場所"), event_->getOccurrenceText());
}

} // namespace bramfin
