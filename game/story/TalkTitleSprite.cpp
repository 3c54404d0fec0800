/*
 * Replaces the label with a new one for each title, scaled to fit the board, and shows the board
 * just while the title has text.
 */
#include "game/story/TalkTitleSprite.h"

#include "game/ui/Layout.h"

namespace bramfin {

bool TalkTitleSprite::init() {
    if (!initWithFile("images/event_title_board.png"))
        return false;
    setVisible(false);
    return true;
}

void TalkTitleSprite::setTitle(std::string_view title) {
    if (label_)
        label_->removeFromParent();
    label_ = place(this, fit(bodyLabel(title, 30), 370), {getContentSize().width / 2, 48});
    setVisible(!title.empty());
}

} // namespace bramfin
