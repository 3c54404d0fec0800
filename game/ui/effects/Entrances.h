#pragma once

#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

/// The ways in which the parts of a popup or a cut-in appear, one after the other.
namespace bramfin {

/// Makes a node clear, ready to fade in, and gives it back.
template <class T>
T* unseen(T* node) {
    node->setOpacity(0);
    return node;
}

/// Hides a node that stands where it belongs, and gives the action that brings it back from `offset` points above.
template <class Ease = rill::EaseQuarticActionOut>
rill::Spawn* slideIn(rill::Node* node, float offset, float seconds = 0.5f) {
    cascadeOpacity(node);
    unseen(node)->setPositionY(node->getPositionY() + offset);
    return together(Ease::create(rill::MoveBy::create(seconds, Vec2(0, -offset))), rill::FadeIn::create(seconds));
}

/// Makes a node small and clear, ready for `popIn` or `jumpIn`.
void shrinkAway(rill::Node* node);

/// Springs to full size while it fades in.
rill::ActionInterval* popIn(float seconds);

/// Pops in on the way up and bounces down again, within half a second. `atTop` is called in between.
rill::ActionInterval* jumpIn(float height, Callback atTop = {});

/// Shows a hidden button, fading it in with its caption.
void fadeButtonIn(rill::Node* button);

} // namespace bramfin
