#pragma once

#include "game/notes/book/NoteCard.h"

namespace bramfin {

class RandomEvent;

/// A random event in the notebook. Until the player has met it, a tap tells what it still needs, or where it happens.
class NoteEventCell : public NoteCard {
public:
    static NoteEventCell* create(const RandomEvent* event, rill::extension::ScrollView* view) {
        return rill::make<NoteEventCell>(event, view);
    }
    using NoteCard::init;
    virtual bool init(const RandomEvent* event, rill::extension::ScrollView* view);

private:
    void addName();
    void onTapped() override;

    const RandomEvent* event_ = nullptr;
    /// Available, or met at least once.
    bool open_ = false;
    /// How often it had been met when the card was made.
    int seenCount_ = 0;
};

} // namespace bramfin
