#include "game/ui/popups/PopupBaseLayer.h"

#include "game/ui/scene/BackkeyManager.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/scene/HudLayer.h"

#include <limits>

namespace bramfin {

bool PopupBaseLayer::init() {
    if (!LayerColor::init())
        return false;
    swallowTouches(this);
    dim_ = place(this, LayerColor::create(palette::kDim), {});
    content_ = place(this, Layer::create(), {}, 1000);
    takeBackKey(this, [this] {
        if (!std::exchange(backKeyInProgress_, true))
            onBackKey();
    });
    return true;
}

Node* PopupBaseLayer::addWindow(Size size, const Skin& frame, Vec2 position) {
    return place(content_, panel(frame, size), position);
}

MenuItemFile* PopupBaseLayer::closeButton() {
    return MenuItemFile::createCloseButton([this] { close(); });
}

void PopupBaseLayer::open(Callback onClose) {
    if (!getParent())
        addToPopupLayer(this);
    if (getParent())
        showAnimation(std::move(onClose));
}

void PopupBaseLayer::showOn(Node* parent) {
    showAnimation();
    parent->addChild(this);
}

void PopupBaseLayer::showAnimation(Callback onClose) {
    onClose_ = std::move(onClose);
    playOpeningAnimation(content_, dim_, [this] { didShownAlert(); });
}

void PopupBaseLayer::close() {
    if (std::exchange(closed_, true))
        return;
    backKeyInProgress_ = true;
    const RefPtr alive = this;
    callIfSet(std::exchange(onClose_, {}));
    closeAlert();
}

void PopupBaseLayer::closeAlert() {
    constexpr float kSeconds = 0.15f;
    // What is on its way out must not be tapped: cancel followed by yes would answer twice.
    swallowTouches(place(this, Node::create(), {}, std::numeric_limits<int>::max()));
    if (!getParent())
        return;

    content_->stopAllActions();
    dim_->stopAllActions();
    cascadeOpacity(content_);
    content_->runAction(together(rill::ScaleTo::create(kSeconds, 0.8f), rill::FadeOut::create(kSeconds)));
    dim_->runAction(rill::FadeOut::create(kSeconds));
    after(this, kSeconds, [this] { leave(); });
}

void PopupBaseLayer::leave() {
    const RefPtr alive = this;
    removeAllChildren();
    didCloseAlert();
    removeFromParent();
}

} // namespace bramfin
