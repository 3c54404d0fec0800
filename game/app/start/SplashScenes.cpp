#include "game/app/start/SplashScenes.h"

#include "game/app/start/StartScene.h"
#include "game/base/Text.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Router.h"
#include "game/ui/controls/LoadingAnimation.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {

bool CautionSplashScene::init() {
    if (!BaseScene::init())
        return false;
    const std::string caution = text(
        "start_caution_text",
        "このアプリは最後まで無料で遊ぶことができます\n（有料アイテムあり）\n\nその他の注意事項は、利用規約に書いてあり"
        "ます\n必ず保護者（お父さんやお母さんなど）と一緒に\n読んでからサービスを利用してください\n\n有料アイテムを購入"
        "するときは必ず\n保護者（お父さんやお母さんなど）におゆるしを\nもらうか、一緒に購入するようにしてください");
    const std::string prompt = text("fishing_result_cutin_proceed", "画面タップで次へ");

    place(this, sprite("images/splash_bg.png"), visible_.visibleCenter);
    place(this, LoadingAnimation::loop("images/splash_bramfin_%d.png"), {426, 857});
    // German and French need it: their longest lines are 629 and 616 wide.
    place(this, fit(bodyLabel(caution, 22, {15, 102, 138}), {590, 440}), {426, 733}, anchor::kTop);
    // German, French and Italian need it: 'Tippen zum Fortfahren ▶' is 291 wide, past the right edge of the narrowest
    // window from where it stands.
    place(this, fit(bodyLabel(prompt, 22, {16, 110, 148}), 230), {617, 44});
    touchListener_ = swallowTouches(this, [this] { proceed(); });
    router::preloadHomeResources();
    return true;
}

void CautionSplashScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    scheduleOnce([this](float) { tapEnabled_ = true; }, 0.5f, "delay");
}

// A tap during the fade never comes here, as a transition holds back every touch.
void CautionSplashScene::proceed() {
    if (tapEnabled_)
        fadeToScene(StartScene::createScene(), 0.6f);
}

bool SplashScene::init() {
    if (!Layer::init())
        return false;
    place(this, sprite("images/splash_bg.png"), visible_.visibleCenter);
    place(this, sprite("images/splash_logo.png"), {427, 615});
    return true;
}

void SplashScene::onEnter() {
    Layer::onEnter();
    scheduleOnce([](float) { fadeToScene(CautionSplashScene::createScene(), 0.4f); }, 2, "move_caution");
}

} // namespace bramfin
