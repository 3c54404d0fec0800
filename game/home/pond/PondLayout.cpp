#include "game/home/pond/PondLayout.h"

#include "game/base/Text.h"

namespace bramfin {

PondLayout PondLayout::read(const LayoutFile& file) {
    PondLayout layout;
    for (std::size_t i = 0; i < layout.spots.size(); ++i) {
        const LayoutFile spot = file[format("spot-%d", i + 1)];
        const LayoutFile cover = file[format("cover-%d", i + 1)];
        layout.spots[i] = {.position = spot.point(),
                           .z = rill::saturate<int>(spot["z"].number()),
                           .colorOpacity = spot["color_opacity"].number(),
                           .selectable = spot["selectable"].point(),
                           .coverPosition = cover.point(),
                           .coverZ = rill::saturate<int>(cover["z"].number())};
    }
    return layout;
}

} // namespace bramfin
