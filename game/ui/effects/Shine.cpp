/*
 * Shows sparkles that pulse in size at given places on a parent.
 */
#include "game/ui/effects/Shine.h"

#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

namespace bramfin {

bool Shine::init() {
    return initWithFile("images/common_effect_flash.png");
}

void Shine::startAnimation() {
    const auto scaleTo = [](float scale) { return rill::ScaleTo::create(0.2f, scale); };
    setScale(0);
    // The scale of 0 is set outside the loop, so only the first growth starts from nothing; later
    // rounds swing between 0.5 and 1.
    runForever(this, scaleTo(1), scaleTo(0.5f));
}

void addShines(Node* parent, std::initializer_list<Vec2> positions, int z) {
    for (const Vec2 position : positions) {
        // Without its picture there is nothing to pulse.
        if (Shine* shine = Shine::create())
            place(parent, shine, position, z)->startAnimation();
    }
}

} // namespace bramfin
