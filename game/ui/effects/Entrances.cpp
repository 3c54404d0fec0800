/*
 * Builds the actions and starting states with which parts of the interface spring, jump or fade
 * into view.
 */
#include "game/ui/effects/Entrances.h"

namespace bramfin {

void shrinkAway(Node* node) {
    node->setScale(0);
    node->setOpacity(0);
}

rill::ActionInterval* popIn(float seconds) {
    return together(rill::EaseBackOut::create(rill::ScaleTo::create(seconds, 1)), rill::FadeIn::create(seconds));
}

rill::ActionInterval* jumpIn(float height, Callback atTop) {
    return rill::Sequence::create(
        together(popIn(0.3f), rill::EaseBackOut::create(rill::MoveBy::create(0.3f, Vec2(0, height)))),
        call(std::move(atTop)), rill::EaseBounceOut::create(rill::MoveBy::create(0.2f, Vec2(0, -height))));
}

void fadeButtonIn(Node* button) {
    cascadeOpacity(button);
    // Cleared before it is made visible, so that the button does not flash at full opacity before
    // the fade starts.
    button->setOpacity(0);
    button->setVisible(true);
    button->runAction(rill::EaseQuadraticActionOut::create(rill::FadeIn::create(0.5f)));
}

} // namespace bramfin
