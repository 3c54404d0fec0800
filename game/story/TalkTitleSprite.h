#pragma once

#include "engine/scene/Sprite.h"

namespace bramfin {

/// The signboard that names a story. It is hidden until it has a title.
class TalkTitleSprite : public rill::Sprite {
public:
    static TalkTitleSprite* create() { return rill::make<TalkTitleSprite>(); }
    bool init() override;

    void setTitle(std::string_view title);

private:
    rill::Node* label_ = nullptr;
};

} // namespace bramfin
