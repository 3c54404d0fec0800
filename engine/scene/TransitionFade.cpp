#include "engine/scene/TransitionFade.h"

#include "engine/actions/CompoundActions.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/scene/LayerColor.h"

namespace rill {

namespace {

constexpr int kVeilTag = static_cast<int>(0xFADEFADE);
constexpr int kVeilZOrder = 2;

} // namespace

bool TransitionFade::initWithColor(float seconds, Scene* scene, const Color3B& color) {
    if (!initWithDuration(seconds, scene))
        return false;
    color_ = Color4B(color, 0);
    return true;
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    auto* veil = LayerColor::create(color_);
    inScene_->setVisible(false);
    addChild(veil, kVeilZOrder, kVeilTag);
    getChildByTag(kVeilTag)->runAction(
        Sequence::create(FadeIn::create(duration_ / 2), CallFunc::create([this] { hideOutShowIn(); }),
                         FadeOut::create(duration_ / 2), CallFunc::create([this] { finish(); })));
}

void TransitionFade::onExit() {
    TransitionScene::onExit();
    // With cleanup: the actions of a fade that is cut short would otherwise hold the veil for ever.
    removeChildByTag(kVeilTag);
}

} // namespace rill
