#pragma once

#include "engine/scene/Sprite.h"

namespace bramfin {

/// The bobbing hand that points down at what to tap next. Its fingertip reaches about 85 below its position.
class TutorialPointerSprite : public rill::Sprite {
public:
    static TutorialPointerSprite* create() { return rill::make<TutorialPointerSprite>(); }
    bool init() override;
};

} // namespace bramfin
