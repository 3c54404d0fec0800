/*
 * Turns a pond's background file into the fixed set of decoration spots, pairing each spot with
 * the cover of the same number.
 */
#include "game/home/pond/PondLayout.h"

#include "game/base/Text.h"

namespace bramfin {

PondLayout PondLayout::read(const LayoutFile& file) {
    PondLayout layout;
    // The array counts from 0 and the file from 1: `spot-1` and `cover-1` fill `spots[0]`, which
    // `spot(1)` returns. The array's size sets how many are read, so further entries are ignored.
    for (std::size_t i = 0; i < layout.spots.size(); ++i) {
        const LayoutFile spot = file[format("spot-%d", i + 1)];
        const LayoutFile cover = file[format("cover-%d", i + 1)];
        // A decoration stands on whole pixels, as its z order is whole.
        const rill::Vec2 position = spot.point();
        layout.spots[i] = {.position = {static_cast<float>(rill::saturate<int>(position.x)),
                                        static_cast<float>(rill::saturate<int>(position.y))},
                           .z = rill::saturate<int>(spot["z"].number()),
                           .colorOpacity = spot["color_opacity"].number(),
                           .selectable = spot["selectable"].point(),
                           .coverPosition = cover.point(),
                           .coverZ = rill::saturate<int>(cover["z"].number())};
    }
    return layout;
}

} // namespace bramfin
