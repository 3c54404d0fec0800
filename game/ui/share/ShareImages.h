#pragma once

#include "engine/scene/Sprite.h"

namespace bramfin {

/// The game's logo in the language in force, and the rights notice, for the corners of a share picture.
rill::Sprite* shareLogo();
rill::Sprite* shareRightsNotice();

/// The portrait of the current fish.
class BramfinShareImage : public rill::Sprite {
public:
    static BramfinShareImage* create() { return rill::make<BramfinShareImage>(); }
    bool init() override;
};

/// The base of the pictures of an event that ended a career: over the event's own picture go the logo, the rights
/// notice and the breeder crying the fish's name.
class RandomEventRetireShareImageBase : public rill::Sprite {
public:
    bool initWithFile(std::string_view file) override;

    /// Leaves the event's picture and what a subclass added, made smooth for scaling.
    void forPopupMode();

private:
    Node* shareOnly_ = nullptr;
};

} // namespace bramfin
