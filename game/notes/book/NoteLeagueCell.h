#pragma once

#include "game/ui/Layout.h"
#include "game/ui/controls/TouchableSprite.h"

namespace bramfin {

class League;

/// A league in the notebook: the photo of its champion, or a lock while the player has not left it behind.
class NoteLeagueCell : public TouchableSprite {
public:
    /// `clipNode` is the list that shows the cell, and may be null.
    static NoteLeagueCell* create(const League* league, Node* clipNode) {
        return rill::make<NoteLeagueCell>(league, clipNode);
    }
    using TouchableSprite::init;
    virtual bool init(const League* league, Node* clipNode);

    /// A lift of the finger that has not strayed, within the list's box, opens the champion of a league left behind.
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

    /// The photo of the league's champion, at the card's scale.
    Sprite* createVictoryPhoto() const;

    void onTapped();

private:
    /// Not owned.
    const League* league_ = nullptr;
    bool unlocked_ = false;
    /// Not retained: the list holds the cell.
    Node* clipNode_ = nullptr;
};

/// A league's symbol and its name side by side, anchored at their common centre. Given a `maxNameWidth`, a longer
/// name shrinks to it.
Node* leagueTitle(const League& league, float symbolScale, float fontSize, float maxNameWidth = 0);

} // namespace bramfin
