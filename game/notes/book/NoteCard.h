#pragma once

#include "game/ui/Layout.h"
#include "game/ui/controls/TouchableSprite.h"

namespace rill::extension {
class ScrollView;
}

namespace bramfin {

class PopupBaseLayer;

/// One entry of a collection, in a list that scrolls. The part of it that is scrolled out of sight cannot be tapped.
class NoteCard : public TouchableSprite {
public:
    /// The centres of the cards of a line of three.
    static constexpr float kColumns[] = {123, 320, 517};

    bool onTouchBegan(rill::Touch* touch, rill::Event* event) override;
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

protected:
    /// `view` is the list, and may be null. `newFlag` is the key of the entry's NEW mark.
    bool initCard(std::string_view file, rill::extension::ScrollView* view, std::string newFlag);

    void addNumber(std::string_view plateFile, std::string_view number);

    /// Does nothing unless the entry is new.
    void addNewIcon(Vec2 position);

    /// The entry is then no longer new.
    void openDetail(PopupBaseLayer* popup);

    /// Whether the touch lies in the part of the list that is in sight.
    bool isInView(rill::Touch* touch) const;

private:
    rill::extension::ScrollView* view_ = nullptr;
    std::string newFlag_;
};

} // namespace bramfin
