#pragma once

#include "game/ui/Layout.h"
#include "game/ui/controls/TouchableSprite.h"

namespace bramfin {

class RandomEvent;

/// A random event in the notebook. Until the player has met it, a tap tells what it still needs, or where it happens.
class NoteEventCell : public TouchableSprite {
public:
    /// `view` is the list that shows the cell, and may be null.
    static NoteEventCell* create(RandomEvent* event, Node* view) { return rill::make<NoteEventCell>(event, view); }

    /// A lift of the finger that has not strayed, within the list's box, answers the tap.
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

    using TouchableSprite::init;
    virtual bool init(RandomEvent* event, Node* view);

    void onTap();

private:
    void addName();

    /// Not owned.
    RandomEvent* event_ = nullptr;
    /// Available, or met at least once.
    bool open_ = false;
    /// How often it had been met when the card was made.
    int seenCount_ = 0;
    /// Not retained: the list holds the cell.
    Node* view_ = nullptr;
};

} // namespace bramfin
