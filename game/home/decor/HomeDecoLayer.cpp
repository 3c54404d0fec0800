#include "game/home/decor/HomeDecoLayer.h"

#include "game/base/Text.h"
#include "game/data/pond/DecoManager.h"
#include "game/home/pond/HomeManager.h"
#include "game/home/pond/PondShaders.h"
#include "game/ui/Layout.h"

namespace bramfin {

bool DecoObject::init(int typeId, rill::Color4F tint) {
    if (!initWithFile(format("images/illust_decoration_ex_%d.png", typeId)))
        return false;
    setAnchorPoint(anchor::kBottom);
    if (rill::GLProgramState* water = makeOverlayShader(tint, ShaderFor::Sprite))
        setGLProgramState(water);
    return true;
}

bool HomeDecoLayer::init(int fieldId, std::uint8_t coverOpacity) {
    if (!Layer::init())
        return false;

    const PondLayout& layout = HomeManager::getInstance()->getBackgroundLayout();
    for (int number = 1; number <= PondLayout::kSpotCount; ++number) {
        const PondLayout::Spot& spot = layout.spot(number);
        Sprite* cover = sprite(format("images/illust_home_background_%d_cover_%d.png", fieldId, number));
        place(this, cover, spot.coverPosition, spot.coverZ)->setOpacity(coverOpacity);

        const Deco* deco = DecoManager::getInstance()->getDecoAtPlace(number);
        rill::Color4F tint(layout.decorationColor);
        tint.a = spot.colorOpacity;
        if (DecoObject* object = deco ? DecoObject::create(deco->getTypeId(), tint) : nullptr)
            place(this, object, spot.position, spot.z);
    }
    return true;
}

} // namespace bramfin
