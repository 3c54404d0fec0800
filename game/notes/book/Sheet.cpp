/*
 * Grows a vertical scroll view strip by strip, keeping earlier strips in place below its top.
 */
#include "game/notes/book/Sheet.h"

namespace bramfin {

bool Sheet::init(Size viewSize) {
    if (!initWithViewSize(viewSize, nullptr))
        return false;
    setDirection(Direction::VERTICAL);
    top_ = place(getContainer(), Node::create(), {});
    return true;
}

// Strips of 100 and then 50 put top_ at 150, with the first strip at 150 - 100 = 50 and the second
// at 0. Each call also scrolls back to the top.
Node* Sheet::addStrip(float height) {
    length_ += height;
    top_->setPositionY(length_);
    setContentSize({getViewSize().width, length_});
    setContentOffset({0, getViewSize().height - length_});
    return place(top_, Node::create(), {0, -length_});
}

} // namespace bramfin
