/*
 * Shows a fixed hint and arrow with a hand that slides over them until the layer goes; init() sets
 * everything up.
 */
#include "game/home/scene/HomeSwipeTutorialLayer.h"

#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

namespace bramfin {

using namespace rill;

bool HomeSwipeTutorialLayer::init() {
    if (!Layer::init())
        return false;
    const std::string hint = text("home_swipe_tutorial", "左右にスワイプして\nたべものをぜんぶ食べさせよう！");
    place(this, fit(outlinedLabel(hint, 26), 580), {426, 218});
    place(this, sprite("images/home_swipe_arrow.png"), {426, 290});

    Sprite* hand = place(this, sprite("images/tutorial_hand.png"), {296, 290}, anchor::kBottom);
    hand->setScale(0.7f);
    auto* sweep = EaseSineInOut::create(MoveBy::create(1, Vec2(260, 0)));
    // From x 296 the hand glides 260 to 556 and back, one second each way with 0.2 seconds of
    // rest.
    runForever(hand, sweep, delay(0.2f), sweep->reverse(), delay(0.2f));
    return true;
}

} // namespace bramfin
