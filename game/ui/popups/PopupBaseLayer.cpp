#include "game/ui/popups/PopupBaseLayer.h"

#include "game/ui/scene/BackkeyManager.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/scene/HudLayer.h"

#include <limits>

namespace bramfin {
namespace {

constexpr int kContentTag = 1122;
constexpr int kDimTag = 1123;

} // namespace

bool PopupBaseLayer::init() {
    if (!LayerColor::init() || !initWithColor({0, 0, 0, 0}, windowSize_.width, windowSize_.height))
        return false;
    swallowTouches(this);
    content_ = place(this, Layer::create(), {}, 1000);
    content_->setTag(kContentTag);
    dim_ = place(this, LayerColor::create(palette::kDim), {});
    // The back key belongs to a popup while it is on the running screen, and not from its creation to its end: one
    // left open or closing on a screen that another was pushed over waits there, paused, and would otherwise keep
    // the key from the new screen and its popups until the old screen came back.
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
    dim_->setTag(kDimTag);
}

void PopupBaseLayer::close() {
    if (std::exchange(closed_, true))
        return;
    backKeyInProgress_ = true;
    const RefPtr alive = this;
    callIfSet(std::exchange(onClose_, {}));
    closeAlert(getChildByTag(kContentTag), this);
}

void PopupBaseLayer::closeAlert(Node* content, Node* runner) {
    constexpr float kSeconds = 0.15f;
    // What is on its way out must not be tapped: cancel followed by yes would answer twice.
    swallowTouches(place(this, Node::create(), {}, std::numeric_limits<int>::max()));

    // An opening cut short does not end, so the popup is never told it has opened once it is closing.
    content->stopAllActions();
    dim_->stopAllActions();
    cascadeOpacity(content);
    content->runAction(together(rill::ScaleTo::create(kSeconds, 0.8f), rill::FadeOut::create(kSeconds)));
    // A popup that never played its opening keeps its dim until it is removed.
    if (auto* dim = dynamic_cast<rill::LayerColor*>(getChildByTag(kDimTag)))
        dim->runAction(rill::FadeOut::create(kSeconds));
    run(runner, rill::FadeTo::create(kSeconds, 0), call([this] { leave(); }));
}

void PopupBaseLayer::leave() {
    const RefPtr alive = this;
    removeAllChildren();
    didCloseAlert();
    removeFromParent();
}

} // namespace bramfin
