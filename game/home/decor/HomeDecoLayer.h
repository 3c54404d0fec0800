#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/home/pond/HomeObject.h"

namespace bramfin {

/// A decoration, which stands on its position and is tinted by the water.
class DecoObject : public rill::Sprite {
public:
    static DecoObject* create(int typeId, rill::Color4F tint) { return rill::make<DecoObject>(typeId, tint); }
    using Sprite::init;
    bool init(int typeId, rill::Color4F tint);
};

/// The decorations that the player has put out, and the scenery that hides their feet. It belongs at the origin of the
/// field's main background.
class HomeDecoLayer : public rill::Layer, public HomeSubLayer {
public:
    static HomeDecoLayer* create(int fieldId, std::uint8_t coverOpacity = 255) {
        return rill::make<HomeDecoLayer>(fieldId, coverOpacity);
    }
    using Layer::init;
    bool init(int fieldId, std::uint8_t coverOpacity);
};

} // namespace bramfin
