#include "game/home/pond/PondLayout.h"

#include "game/base/LayoutFile.h"
#include "game/base/Text.h"

namespace bramfin {
namespace {

rill::Color3B color(const LayoutFile& channels) {
    const auto channel = [&](const char* key) { return rill::saturate<std::uint8_t>(channels[key].number(255)); };
    return {channel("r"), channel("g"), channel("b")};
}

} // namespace

PondLayout PondLayout::load(int fieldId) {
    const LayoutFile file = LayoutFile::load(format("json/home/home_background_%d.json", fieldId));
    const LayoutFile colors = file["colors"];
    PondLayout layout;
    layout.decorationColor = color(colors["decoration"]);
    layout.bramfinColor = color(colors["bramfin"]);
    layout.fishColor = color(colors["fish"]);
    layout.skyColor = color(colors["sky"]);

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
