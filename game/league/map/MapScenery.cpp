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
    const Sprite* first = place(layer, sprite(file), {426, y});
    const Rect box = first->getBoundingBox();
    if (box.size.width <= 0)
        return;
    // The one to the left is seen when the map is dragged past its start.
    place(layer, sprite(file), box.origin, anchor::kBottomRight);
    for (float x = box.getMaxX(); x < width; x += box.size.width)
        place(layer, sprite(file), {x, y}, anchor::kLeft);
}

Node* mapTitlePlate(const League& league, std::string_view title) {
    const std::string file = format("images/illust_league_map_title_%d.png", league.getMapId());
    const Skin skin = league.isExtraLeague() ? Skin{file, {0, 0, 115, 88}, {86, 0, 2, 88}}
                                             : Skin{file, {0, 0, 112, 86}, {83, 1, 2, 2}};
    Node* plate = panel(skin, {344, 88});
    // Kept clear of the symbol: Italian needs it, "Lega della Pozzanghera" is 274 wide (French 235).
    place(plate, fit(bodyLabel(title, 23), 232), {200, 40});
    return plate;
}

} // namespace bramfin
