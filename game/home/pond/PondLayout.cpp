#include "game/home/pond/PondLayout.h"

#include "game/base/LayoutFile.h"
#include "game/base/Text.h"

namespace bramfin {

PondLayout PondLayout::load(int fieldId) {
    const LayoutFile file = LayoutFile::load(format("json/home/home_background_%d.json", fieldId));
    const LayoutFile colors = file["colors"];
    PondLayout layout;
    layout.decorationColor = colors["decoration"].color(255);
    layout.bramfinColor = colors["bramfin"].color(255);
    layout.fishColor = colors["fish"].color(255);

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
