#pragma once

#include "game/notes/book/NoteCard.h"

namespace bramfin {

class League;

/// A league in the notebook: the photo of its champion, or a lock while the player has not left it behind.
class NoteLeagueCell : public NoteCard {
public:
    static NoteLeagueCell* create(const League* league, rill::extension::ScrollView* view) {
        return rill::make<NoteLeagueCell>(league, view);
    }
    using NoteCard::init;
    virtual bool init(const League* league, rill::extension::ScrollView* view);

    /// The photo of the league's champion, at the card's scale.
    Sprite* createVictoryPhoto() const;

private:
    void onTapped() override;

    const League* league_ = nullptr;
    bool unlocked_ = false;
};

/// A league's symbol and its name side by side, anchored at their common centre.
Node* leagueTitle(const League& league, float symbolScale, float fontSize, float maxNameWidth);

} // namespace bramfin
