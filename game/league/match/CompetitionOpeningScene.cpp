/*
 * Plays the show before a match as one timed chain. `init` lays out the backdrop and starts the
 * streaks, but the chain itself waits for `onEnterTransitionDidFinish`. From there `showTitle`,
 * `showName`, `showBramfin` and `finish` follow one another through action callbacks and one-shot
 * timers. The last step builds the match screen, and it is in that screen's `init` that the match
 * is decided. The support values are only stored here until then.
 */
#include "game/league/match/CompetitionOpeningScene.h"

#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "game/base/RandManager.h"
#include "game/characters/BramfinBase.h"
#include "game/data/fish/B.h"
#include "game/data/league/LeagueManager.h"
#include "game/league/match/CompetitionScene.h"
#include "game/services/sound/SoundManager.h"
#include "game/services/web/NameValidator.h"
#include "game/ui/effects/ConfettiLayer.h"
#include "game/ui/effects/Shine.h"
#include "game/ui/scene/Navigation.h"

#include <algorithm>

namespace bramfin {

using rill::FadeIn;

namespace {

// Back to front. The values serve as drawing depths, so their order matters: the flash has to stay
// last to cover the header and footer bars too.
enum Depth { kBackground, kConfetti, kBilling, kBars, kFlash };

std::string titleOf(const Competition& match) {
    const std::string league = LeagueManager::getInstance()->getLeague(match.getLeagueId())->getDisplayName();
    return match.isBossMatch() ? format(text("map_detail_popup_master", "%s\nマスター"), league)
                               : league + "\n" + match.getRankName();
}

/// Two points smaller for each letter beyond the sixth. A name longer than any that can be given still gets a size
/// that can be drawn, where the rule alone would come to nothing or less.
float fontSizeFor(std::string_view name) {
    // Up to six letters give 32. Seven give 32 - 2 * 1 = 30, ten give 24 and sixteen give 12; from
    // there on the floor of 12 holds.
    const int letters = NameValidator::countCharacters(name);
    return static_cast<float>(letters < 7 ? 32 : std::max(32 - 2 * (letters - 6), 12));
}

} // namespace

rill::Scene* CompetitionOpeningScene::createScene(int supporterId, int supportResult) {
    CompetitionOpeningScene* screen = create(supporterId, supportResult);
    if (!screen)
        return nullptr;
    auto* scene = rill::Scene::create();
    scene->addChild(screen);
    return scene;
}

bool CompetitionOpeningScene::init(int supporterId, int supportResult) {
    // Without a match there is nothing to bill.
    const Competition* match = CompetitionManager::getInstance()->getCurrentCompetition();
    if (!match || !BaseScene::init())
        return false;
    supporterId_ = supporterId;
    supportResult_ = supportResult;

    background_ = place(this, sprite("images/league_opening_bg.png"), {426, 578}, kBackground);
    place(this, sprite("images/league_opening_header.png"), {426, 1076}, kBars);
    place(this, sprite("images/league_opening_footer.png"), {426, 70}, kBars);
    titlePlate_ = place(this, sprite("images/league_opening_title.png"), {425, 822}, kBilling);
    // Italian needs it: "Lega della Pozzanghera" over "Campione" is 525 wide (French 451, German 431).
    place(titlePlate_, fit(bodyLabel(titleOf(*match), 44), {370, 130}), {223, 92});
    // The title is a child of the plate, so the plate's opacity has to reach it as well. Otherwise
    // the words would show while the plate is still hidden.
    cascadeOpacity(titlePlate_);
    titlePlate_->setOpacity(0);

    for (int count = 0; count < 3; ++count)
        showLine();
    schedule([this](float) { showLine(); }, 0.1f, "showLine");
    return true;
}

void CompetitionOpeningScene::showLine() {
    constexpr float kLength = 600;
    RandManager* dice = RandManager::getInstance();
    // The segment runs 600 to the right of the node's position. With the right edge at 852, a
    // streak starts at 1452, moves by -(600 + 1452) and ends at -600, its tail just at 0. The
    // random 1 to 3 seconds thus set its speed, and its removal at the end keeps the timer from
    // piling up nodes.
    const Vec2 start{visible_.visibleSize.width + visible_.visibleOrigin.x + kLength,
                     dice->getRandomFloat(0, background_->getContentSize().height)};
    auto* line = place(background_, rill::DrawNode::create(), start);
    line->drawSegment({}, {kLength, 0}, 2, rill::Color4F(Color3B{254, 235, 137}));
    run(line, rill::MoveBy::create(dice->getRandomFloat(1, 3), Vec2{-(kLength + start.x), 0}),
        rill::RemoveSelf::create());
}

void CompetitionOpeningScene::onEnter() {
    BaseScene::onEnter();
}

void CompetitionOpeningScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    SoundManager::getInstance()->stopBGM();
    showTitle();
}

void CompetitionOpeningScene::showTitle() {
    const auto shine = [this] { addShines(this, {{264, 918}, {594, 919}, {229, 734}, {621, 748}}, kBilling); };
    const auto confetti = [this] {
        place(this, ConfettiLayer::create(), {visible_.visibleCenter.x, 822}, kConfetti)->addPapers(30);
    };
    // Set to double size while still transparent. The fade of zero length then shows the plate in
    // one go, and it drops to its true size.
    titlePlate_->setScale(2);
    // Counted from the end of the transition, the plate appears at 1 second, has settled at 1.8,
    // the confetti falls at 2.1 and the names follow at 2.6.
    run(titlePlate_, delay(1), FadeIn::create(0), call([] { SoundManager::playLeagueOpeningSE(); }),
        rill::EaseBounceOut::create(rill::ScaleTo::create(0.8f, 1)), call(shine), delay(0.3f), call(confetti),
        delay(0.5f), call([this] { showName(); }));
}

void CompetitionOpeningScene::showName() {
    Label* versus = place(this, bodyLabel(text("common_vs", "VS."), 40), {430, 663}, kBilling);
    versus->setOpacity(0);
    versus->runAction(FadeIn::create(0.5f));
    dropName(B::getInstance()->getName(), 257);
    dropName(CompetitionManager::getInstance()->getOpponentName(false), 597);
    // The names take 0.5 seconds to appear, which leaves 0.3 of rest before the fish.
    scheduleOnce([this](float) { showBramfin(); }, 0.8f, "showBramfin");
}

void CompetitionOpeningScene::dropName(const std::string& name, float x) {
    Label* label = place(this, bodyLabel(name, fontSizeFor(name)), {x, 669}, kBilling);
    label->setOpacity(0);
    // The name comes down from 669 to 649 while its underline grows from nothing in the same half
    // second.
    label->runAction(together(FadeIn::create(0.5f), rill::MoveBy::create(0.5f, Vec2{0, -20})));

    Node* underline = place(this, sprite("images/league_opening_underline.png"), {x - 1, 610}, kBilling);
    underline->setScaleX(0);
    underline->runAction(rill::ScaleTo::create(0.5f, 1));
}

void CompetitionOpeningScene::showBramfin() {
    slideIn(BramfinBase::createCurrent(), -1);
    slideIn(BramfinBase::create(true, PatternSlot::Enemy), 1);
    // Counted from the start of the slide: 0.4 seconds to arrive and 0.3 for the shadow leave two
    // seconds with both fish in place.
    scheduleOnce([this](float) { finish(); }, 2.7f, "finish");
}

/// `outward` is -1 for the left side and 1 for the right. Each fish comes in from beyond its edge of the screen.
void CompetitionOpeningScene::slideIn(BramfinBase* fish, float outward) {
    constexpr float kFishY = 416;
    const bool right = outward > 0;
    const float startX = right ? visible_.visibleSize.width + visible_.visibleOrigin.x + 400 : -400;
    place(this, fish, {startX, kFishY}, kBilling)->setScale(1.1f);
    fish->setRotation(30 * outward);
    fish->setFlipped(right);
    // The fish's own shadow goes, as a separate picture fades in under it once it has arrived.
    fish->removeShadow();
    fish->playAnimation("appeal", true);
    const Vec2 shadowAt{right ? 637.0f : 215.0f, 236};
    // The callback runs 0.4 seconds after this method has returned, so it takes its own copy of
    // `shadowAt`.
    run(fish, rill::EaseQuadraticActionOut::create(rill::MoveTo::create(0.4f, Vec2{right ? 646.0f : 207.0f, kFishY})),
        call([this, shadowAt] {
            Node* shadow = place(this, sprite("images/league_opening_shadow.png"), shadowAt);
            shadow->setOpacity(0);
            shadow->runAction(FadeIn::create(0.3f));
        }));
}

void CompetitionOpeningScene::finish() {
    // The layer starts fully transparent and is solid white when the scene fade begins. That fade
    // is white too, so the change of screens does not show.
    run(place(this, rill::LayerColor::create({255, 255, 255, 0}), {}, kFlash), FadeIn::create(1), call([this] {
            fadeToScene(CompetitionScene::createScene(supporterId_, supportResult_), 0.6f, palette::kWhite);
        }));
}

} // namespace bramfin
