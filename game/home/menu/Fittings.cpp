/*
 * Builds small display parts and a time string from their arguments alone; nothing is remembered
 * between calls, and a news mark is found again by its node name.
 */
#include "game/home/menu/Fittings.h"

namespace bramfin {

rill::ProgressTimer* progressBar(std::string_view file, float share) {
    auto* bar = rill::ProgressTimer::create(sprite(file));
    bar->setType(rill::ProgressTimer::Type::Bar);
    bar->setMidpoint(Vec2::ZERO);
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(share * 100);
    return bar;
}

std::string formatCountdown(std::int64_t seconds) {
    // For 3725 seconds this part is "02:05", and the hour, 3725 / 3600 = 1, goes in front of it.
    const std::string minutes = format("%02d:%02d", seconds % 3600 / 60, seconds % 60);
    return seconds >= 3600 ? format("%d:%s", seconds / 3600, minutes) : minutes;
}

Sprite* headline(std::string_view file, std::string_view words, float indent, float height) {
    Sprite* strip = sprite(file);
    place(strip, bodyLabel(words, 24), {indent, height}, anchor::kLeft);
    return strip;
}

void showNewsMark(Node* object, Vec2 position, bool shown) {
    // Removing first keeps a second call from stacking two marks.
    if (Node* mark = object->getChildByName("icon"))
        mark->removeFromParent();
    if (shown)
        place(object, sprite("images/home_item_notification.png"), position)->setName("icon");
}

} // namespace bramfin
