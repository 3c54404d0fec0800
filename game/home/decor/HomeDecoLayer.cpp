/*
 * Dresses the spots of a pond with scenery covers and the player's decorations. HomeDecoLayer does
 * so for every spot with opaque covers, while DecoScene calls the same addSpotDressing with
 * half-transparent ones. Both hand in a PondLayout, which says where each piece stands and how
 * strongly it is tinted.
 */
#include "game/home/decor/HomeDecoLayer.h"

#include "game/base/Text.h"
#include "game/data/pond/DecoManager.h"
#include "game/home/pond/HomeManager.h"
#include "game/home/pond/PondShaders.h"
#include "game/ui/Layout.h"

namespace bramfin {

bool DecoObject::init(int typeId) {
    if (!initWithFile(format("images/illust_decoration_ex_%d.png", typeId)))
        return false;
    // The position given by the layout is thus where the decoration touches the ground, however
    // tall its picture is.
    setAnchorPoint(anchor::kBottom);
    return true;
}

void addSpotDressing(rill::Node* background, const PondLayout& layout, int fieldId, int number,
                     std::uint8_t coverOpacity) {
    const PondLayout::Spot& spot = layout.spot(number);
    Sprite* cover = sprite(format("images/illust_home_background_%d_cover_%d.png", fieldId, number));
    place(background, cover, spot.coverPosition, spot.coverZ)->setOpacity(coverOpacity);

    // An empty spot and a picture that cannot be loaded end alike: the cover stands alone.
    const Deco* deco = DecoManager::getInstance()->getDecoAtPlace(number);
    DecoObject* object = deco ? DecoObject::create(deco->getTypeId()) : nullptr;
    if (!object)
        return;
    rill::Color4F tint(HomeManager::getInstance()->getDecorationColor());
    // The colour is shared by all spots, but its strength is the spot's own.
    tint.a = spot.colorOpacity;
    if (rill::GLProgramState* water = makeOverlayShader(tint, ShaderFor::Sprite))
        object->setGLProgramState(water);
    place(background, object, spot.position, spot.z);
}

bool HomeDecoLayer::init(int fieldId) {
    if (!Layer::init())
        return false;

    // Takes layout and colour as HomeManager holds them, whereas DecoScene loads the colours
    // first.
    const PondLayout layout = PondLayout::read(HomeManager::getInstance()->getBackgroundLayout());
    for (int number = 1; number <= PondLayout::kSpotCount; ++number)
        addSpotDressing(this, layout, fieldId, number, 255);
    return true;
}

} // namespace bramfin
