#include "game/league/map/MapScenery.h"

#include "game/base/Text.h"
#include "game/data/league/League.h"
#include "game/ui/effects/CloudLayer.h"

namespace bramfin {

void addMapSky(Node* layer, std::string_view file) {
    Node* sky = place(layer, sprite(file), {426, 1013});
    sky->addChild(CloudLayer::create(sky->getContentSize()));
}

void addMapLandscape(Node* layer, const League& league, float y, float width) {
    const std::string file = format("images/illust_league_map_%d.png", league.getMapId());
    const float step = place(layer, sprite(file), {426, y})->getContentSize().width;
    if (step <= 0)
        return;
    // One more at each end is seen when the map is dragged past it.
    place(layer, sprite(file), {426 - step, y});
    for (float x = 426 + step; x - step / 2 < width + kDesignSize.width; x += step)
        place(layer, sprite(file), {x, y});
}

Node* mapTitlePlate(const League& league, std::string_view title) {
    const std::string file = format("images/illust_league_map_title_%d.png", league.getMapId());
    const Skin skin = league.isExtraLeague() ? Skin{file, {0, 0, 115, 88}, {86, 0, 2, 88}}
                                             : Skin{file, {0, 0, 112, 86}, {83, 1, 2, 2}};
    Node* plate = panel(skin, {344, 88});
    place(plate, fit(bodyLabel(title, 23), 232), {200, 40});
    return plate;
}

} // namespace bramfin
