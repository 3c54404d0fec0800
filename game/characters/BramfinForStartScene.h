#pragma once

#include "game/characters/BramfinBase.h"

namespace rill {
class DrawNode;
}

namespace bramfin {

/// The plain fish of the start screen. Only what is above the water line, y = 208 of its parent, is drawn. It cries
/// when touched.
class BramfinForStartScene : public BramfinBase {
public:
    static BramfinForStartScene* create() { return rill::make<BramfinForStartScene>(); }
    bool init() override;

    void update(float delta) override;
    bool onTouchBegan(rill::Touch* touch, rill::Event* event) override;

private:
    void updateWaterline();

    rill::DrawNode* waterline_ = nullptr;
};

} // namespace bramfin
