/*
 * Runs the ceremony as a chain of timed steps, joined by callbacks and by taps. The walkers come
 * in, the title and two score pages follow, then in some cases the medal, until the walkers leave
 * and the curtain closes over the change of scene. state_ tells handleTap which step is waiting:
 * callbacks set the waiting states when an animation is over, and handleTap leaves such a state
 * before it starts the next step, so a quick second tap cannot start it again. The background
 * scrolls in update, independent of the steps.
 */
#include "game/fishing/retirement/RetirementScene.h"

#include "engine/events/EventDispatcher.h"
#include "game/base/LanguageUtils.h"
#include "game/characters/BramfinBase.h"
#include "game/characters/Creatures.h"
#include "game/characters/Hero.h"
#include "game/data/career/GenerationRules.h"
#include "game/data/fish/B.h"
#include "game/fishing/retirement/RetirementGotMedalLayer.h"
#include "game/fishing/retirement/RetirementScoreSprite.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Router.h"
#include "game/ui/effects/CloudLayer.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {
namespace {

constexpr Vec2 kHeroPlace{494, 427};
constexpr int kBackgroundTiles = 3;
constexpr float kScrollSpeed = 100;

// The height is taken from the walker at the time of the call, so the move is purely sideways.
rill::ActionEase* glide(const Node* walker, float x, float seconds) {
    return rill::EaseQuarticActionOut::create(rill::MoveTo::create(seconds, Vec2{x, walker->getPositionY()}));
}

} // namespace

bool RetirementScene::init() {
    if (!BaseScene::init())
        return false;
    addScenery();
    addWalkers();
    addTitle();
    // Placed after scenery, walkers and title so that it lies over them. It hides the picture
    // until the transition has finished, and fadeOut brings it back at the end.
    curtain_ = place(this, sprite("images/retire_black.png"), {visible_.visibleCenter.x, 140}, Vec2{0.5f, 0});
    scheduleUpdate();
    touches_ = createOneByOneListener(false);
    getEventDispatcher()->addEventListenerForNode(touches_.get(), this);
    return true;
}

void RetirementScene::addScenery() {
    Sprite* sky = place(this, sprite("images/retire_sky.png"), {426, 756});
    sky->addChild(CloudLayer::createOnlySmall(sky->getContentSize(), "images/common_cloud_s_retire.png"));
    // Left edges run from 0 leftwards: tiles 900 wide stand at 0, -900 and -1800. The picture
    // scrolls to the right, so the spare tiles wait on the left.
    for (int i = 0; i < kBackgroundTiles; ++i) {
        Sprite* tile = sprite("images/retire_background.png");
        backgrounds_.push_back(
            place(this, tile, {static_cast<float>(-i) * tile->getContentSize().width, 382}, anchor::kLeft));
    }
    place(this, sprite("images/retire_header.png"), {426, 1076});
    place(this, sprite("images/retire_footer.png"), {426, 70});
}

// Chooses one of three casts: the current fish if it stays in the pond, the Drakkow, or the hero
// alone. With a companion both start beyond the right edge and come in with start(). Alone, the
// hero stands in place from the beginning, and noFish_ makes start and runOut skip the walking.
void RetirementScene::addWalkers() {
    const B* fish = B::getInstance();
    const float right = visible_.visibleOrigin.x + visible_.visibleSize.width;
    if (career::staysInPond(fish->getRetirementType())) {
        fish_ = place(this, BramfinBase::createCurrent(), {right + 300, 351});
        fish_->playAnimation("hop", true);
    } else if (fish->getIsDrakkow() == 1) {
        fish_ = place(this, Drakkow::create(), {right + 600, 541});
        fish_->setScale(1.1f);
        fish_->playAnimation("wait", true);
    } else {
        noFish_ = true;
    }
    if (fish_)
        fish_->setFlipped(true);

    hero_ = place(this, Hero::create(), noFish_ ? kHeroPlace : Vec2{right + 400, kHeroPlace.y});
    hero_->setFlipped(true);
    hero_->playAnimation(noFish_ ? "depress-walk" : "run", true);
}

void RetirementScene::addTitle() {
    B* fish = B::getInstance();
    titleLayer_ = place(this, rill::Layer::create(), {});
    const auto addLine = [this](Label* label, Vec2 position) {
        return place(titleLayer_, LabelUtil::addOutlineBehind(label), position);
    };
    addLine(outlinedLabel(format(text("retirement_scene_title_1", "%d代目"), fish->getGeneration()), 30), {426, 879});
    // A name of twelve wide letters ("WWWWWWWWWWWW") is 609 wide, and would push its gender mark out of the picture.
    const Label* name = addLine(fit(outlinedLabel(fish->getName(), 52, palette::kBrown, 6), 520), {407, 805});
    // The mark follows the name's width, 29 past its right end: a name 300 wide, centred on 407,
    // puts it at 407 + 150 + 29 = 586.
    place(titleLayer_,
          sprite(fish->getGender() == B::kMale ? "images/retire_icon_male.png" : "images/retire_icon_female.png"),
          name->getPosition() +
              Vec2(name->getContentSize().width / 2 + 29, LanguageUtils::isNonJapaneseLanguage() ? -3 : 0));
    addLine(outlinedLabel(text("retirement_scene_title_2", "最終スコア"), 36), {427, 728});
    cascadeOpacity(titleLayer_);
    titleLayer_->setOpacity(0);
}

// The music, the curtain and the timer wait for the transition, so none of their time is lost
// behind it. The curtain takes one second and start() comes after two, which leaves a second of
// open scenery before anyone moves.
void RetirementScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    SoundManager::playRetireBGM();
    curtain_->runAction(rill::FadeOut::create(1));
    scheduleOnce([this](float) { start(); }, 2, "start");
}

void RetirementScene::update(float seconds) {
    for (Node* tile : backgrounds_)
        tile->setPositionX(tile->getPositionX() + kScrollSpeed * seconds);

    const Node* before = backgrounds_.back();
    const float right = visible_.visibleOrigin.x + visible_.visibleSize.width;
    // `before` is the tile one place earlier in the list, and for the first tile the last one.
    // When a tile's left edge has passed the right border, that neighbour is the leftmost tile, so
    // the ring closes there. With a border at 852 and 900-wide tiles at 860, -40 and -940, the
    // first goes to -1840. Taking the neighbour's actual position keeps the seams closed even
    // after a long frame.
    for (Node* tile : backgrounds_) {
        if (tile->getPositionX() > right)
            tile->setPositionX(before->getPositionX() - tile->getContentSize().width);
        before = tile;
    }
}

bool RetirementScene::onTouchBegan(rill::Touch* /*touch*/, rill::Event* /*event*/) {
    return true;
}

void RetirementScene::onTouchEnded(rill::Touch* /*touch*/, rill::Event* /*event*/) {
    handleTap();
}

void RetirementScene::start() {
    if (noFish_) {
        showTitle();
        return;
    }
    // fish_ holds either kind of companion as an ActorBase, so its actual type decides where it
    // stops.
    const bool isDrakkow = dynamic_cast<Drakkow*>(fish_) != nullptr;
    fish_->runAction(glide(fish_, isDrakkow ? 489 : 361, 4));
    // The title hangs on the hero's glide alone. That works because both glides last four seconds;
    // if one is changed, the other must follow.
    run(hero_, glide(hero_, kHeroPlace.x, 4), call([this] { showTitle(); }));
}

void RetirementScene::showTitle() {
    // The state changes only after the fade, so a tap on a half-visible title does nothing.
    run(titleLayer_, rill::FadeIn::create(0.75f), call([this] { state_ = kTitleShown; }));
}

void RetirementScene::hideTitle() {
    run(titleLayer_, rill::FadeOut::create(0.3f), call([this] { showScore(); }));
}

void RetirementScene::showScore() {
    scoreSprite_ = place(this, RetirementScoreSprite::create(), {426, 795});
    scoreSprite_->showScore([this] { state_ = kFirstPageShown; });
}

// Taps count in three states and are dropped in all others, which is what protects the running
// animations.
void RetirementScene::handleTap() {
    switch (state_) {
    case kTitleShown:
        state_ = kTitleHiding;
        hideTitle();
        break;
    case kFirstPageShown:
        state_ = kSecondPageShown;
        // The callback comes when the second page has been closed by its own button, not by a tap
        // here; until then state_ stays at a value without a case. After a league victory the
        // medal step is left out even if there is a medal.
        scoreSprite_->showScore2([this](bool hasMedal) {
            if (B::getInstance()->getRetirementType() != RetirementType::LeagueVictory && hasMedal)
                showMedal();
            else
                runOut();
        });
        break;
    case kMedalShown:
        state_ = kLeaving;
        medalLayer_->hide([this] { runOut(); });
        break;
    default:
        break;
    }
}

void RetirementScene::showMedal() {
    state_ = kMedalComing;
    medalLayer_ = place(this, RetirementGotMedalLayer::create(), {});
    medalLayer_->show([this] {
        // The medal waits for a tap as the screens before and after it do, and says so as they do.
        // German needs the fit: "Tippen zum Fortfahren ▶" is 291 wide (French 287), and would reach past the
        // narrow window's right edge at 746.
        Label* hint = bodyLabel(text("league_victory_scene_proceed", "画面タップで次へ▶"), 22, palette::kWhite);
        // Added to the medal layer and not to the scene, so that hide() fades it too. At 240 wide
        // and centred on 617 it ends at 737, just inside 746.
        place(medalLayer_, fit(hint, 240), {617, 44});
        state_ = kMedalShown;
    });
}

// Whether it is reached from the second page or from the medal, state_ is then kSecondPageShown or
// kLeaving. Taps are ignored in both, so the exit runs once.
void RetirementScene::runOut() {
    if (noFish_) {
        fadeOut();
        return;
    }
    fish_->runAction(glide(fish_, -500, 2));
    run(hero_, glide(hero_, -400, 2), call([this] { fadeOut(); }));
}

void RetirementScene::fadeOut() {
    // The ceremony is marked as finished behind the closed curtain, before the talk scene is made
    // from the retirement type.
    run(curtain_, rill::FadeIn::create(1), call([] {
            career::finishRetirementCeremony();
            fadeToScene(router::retirementTalkScene(static_cast<int>(B::getInstance()->getRetirementType()), false), 2);
        }));
}

} // namespace bramfin
