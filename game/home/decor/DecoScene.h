#pragma once

#include "game/ui/Layout.h"
#include "game/ui/controls/TouchableSprite.h"
#include "game/ui/scene/BaseScene.h"

namespace bramfin {

/// The red ring on a spot for a decoration. A tap posts "NotifDecoPlaceCircleTouched".
class DecoPlaceCircle : public TouchableSprite {
public:
    static DecoPlaceCircle* create(int spot) { return rill::make<DecoPlaceCircle>(spot); }
    using TouchableSprite::init;
    bool init(int spot);
    void onTouchEnded(rill::Touch* touch, rill::Event* event) override;

private:
    int spot_ = 0;
};

/// The empty pond, in which the player places decorations and chooses the field.
class DecoScene : public BaseScene {
public:
    static rill::Scene* createScene() { return makeScene<DecoScene>(); }
    static DecoScene* create() { return rill::make<DecoScene>(); }
    bool init() override;

protected:
    void onBackKey() override;

private:
    void addPond();
    void addControls();
    void onFieldChanged();
    void refreshSpots();
    void onPlaceCircleTouched(int spot);
    void backToHome();

    const VisibleArea area_;
    Node* pond_ = nullptr;
    Node* farBackground_ = nullptr;
    Node* background_ = nullptr;
    Node* surface_ = nullptr;
};

} // namespace bramfin
