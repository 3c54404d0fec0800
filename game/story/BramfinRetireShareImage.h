#pragma once

#include "engine/scene/Sprite.h"

namespace bramfin {

/// The retirement ceremony on one picture, for sharing. It shows the current fish, so make it before the next is
/// caught.
class BramfinRetireShareImage : public rill::Sprite {
public:
    static BramfinRetireShareImage* create() { return rill::make<BramfinRetireShareImage>(); }
    bool init() override;

private:
    void addCompanion();
    void addName();
    void addMedal();
    void addScore();
};

} // namespace bramfin
