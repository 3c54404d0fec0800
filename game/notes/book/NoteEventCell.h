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
    bool init(const RandomEvent* event, rill::extension::ScrollView* view);

private:
    enum class State { Locked, Unseen, Seen };

    void addName();
    void onTapped() override;

    const RandomEvent* event_ = nullptr;
    State state_ = State::Locked;
};

} // namespace bramfin
