#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/home/pond/HomeObject.h"
#include "game/home/pond/PondLayout.h"
#include "game/ui/Layout.h"

namespace bramfin {

/// A decoration, which stands on its position and is tinted by the water.
class DecoObject : public rill::Sprite {
public:
    static DecoObject* create(int typeId) { return rill::make<DecoObject>(typeId); }
    using Sprite::init;
    bool init(int typeId);
};

/// Adds the cover of a spot of the field's main background and, where one is put out there, its decoration.
void addSpotDressing(rill::Node* background, const PondLayout& layout, int fieldId, int spot,
                     std::uint8_t coverOpacity);

/// The decorations that the player has put out, and the scenery that hides their feet. It belongs at the origin of the
/// field's main background.
class HomeDecoLayer : public rill::Layer, public HomeSubLayer {
public:
    static HomeDecoLayer* create(int fieldId) { return rill::make<HomeDecoLayer>(fieldId); }
    using Layer::init;
    virtual bool init(int fieldId);

private:
    const VisibleArea area_;
};

} // namespace bramfin
