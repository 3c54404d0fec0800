/*
 * Draws and saves the next fish while the pond is built, then plays the visit as a chain of action
 * and text box callbacks. The hero and the fisherman walk in, he speaks line by line, and the rods
 * drop with his last line. They can be chosen once that line is fully shown. A confirmed rod sends
 * the hero off to the loading scene with the fish drawn at the start, whichever rod it was. A
 * player who is fishing again finds both figures in place and goes straight to the talk.
 */
#include "game/fishing/pond/FishingScene.h"

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Menu.h"
#include "game/characters/Hero.h"
#include "game/characters/People.h"
#include "game/characters/patterns/PatternManager.h"
#include "game/data/career/GenerationRules.h"
#include "game/data/fishing/FishingManager.h"
#include "game/data/player/E.h"
#include "game/fishing/FishingLayout.h"
#include "game/fishing/FishingLoadingScene.h"
#include "game/fishing/pond/FishingRodConfirmPopup.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Router.h"
#include "game/ui/controls/Badges.h"
#include "game/ui/effects/CloudLayer.h"
#include "game/ui/gauges/CommonStatusHeader.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {
namespace {

constexpr Vec2 kHeroPlace{226, 714};
constexpr Vec2 kFishermanPlace{598, 795};
constexpr float kFigureScale = 0.85f;
// How far beyond the edge of the view the figures start, and how much further than its width the
// hero runs when he leaves.
constexpr float kOffScreen = 300;

std::vector<std::string> fishermansLines(bool mishap, bool reFishing) {
    if (mishap) {
        return {text("fishing_scene_text_1_wyrmlet", "いやー ごめんごめん！"),
                text("fishing_scene_text_2_wyrmlet", "まさか ワームレットが\nつりぼりにいる なんてな！"),
                text("fishing_scene_text_3_wyrmlet", "キミが ほしいのは\nトロップ だもんな！"),
                text("fishing_scene_text_4_wyrmlet", "じゃあもういちど\nつりざおを 選びなよ")};
    }
    if (reFishing) {
        return {text("fishing_scene_text_1_re_fishing", "よう！またきたな！"),
                text("fishing_scene_text_2_re_fishing", "さ、どれでも 好きな\nつりざおを 選びなよ")};
    }
    return {text("fishing_scene_text_1", "よう！またきたな！"),
            text("fishing_scene_text_2", "活きがいい トロップを\nそろえて おいたぞ"),
            text("fishing_scene_text_3", "さ、どれでも 好きな\nつりざおを 選びなよ")};
}

rill::ActionEase* walkTo(Vec2 place, float seconds) {
    return rill::EaseQuadraticActionOut::create(rill::MoveTo::create(seconds, place));
}

} // namespace

bool FishingScene::init(int patternId, bool mishap) {
    if (!BaseScene::init())
        return false;
    setBackKeyToastEnabled(true);
    SoundManager::playEventBGM();

    const bool isNewRod = E::getInstance()->getIsNewRod() == 1; // The draw clears it.
    reFishing_ = FishingManager::create()->getReFishingCount() > 0;
    mishap_ = mishap;
    // One write: the after-fishing mark, the fish and its count, and the resume state, or none of them. The reads
    // above do not depend on the mark, and the textures of the fish before are only memory.
    patternId_ = career::beginFishing(patternId);
    PatternManager::getInstance()->releaseTextures(PatternSlot::Prev);

    showWallet();
    addScenery();
    place(this, CommonStatusHeader::create(), {});
    textBox_ = place(this, TextBox::createDefault(), {426, 198});
    // German needs the lines kept as broken by hand: "Einer hat mein Mittagessen gefressen." is 623 wide, where
    // the window has 532.
    textBox_->keepWrittenLines();
    textBox_->setDelegate(this);
    // Above the scenery and below the hero, who is at 2 and so runs in front of the rods. The
    // pattern list button at 3 lies over them all.
    rodMenu_ = place(this, rill::Menu::create(), {}, 1);
    touches_ = createOneByOneListener(false);
    getEventDispatcher()->addEventListenerForNode(touches_.get(), this);

    Node* patternList = place(this, patternListButton("images/fishing_btn_patternlist.png", {128, 34}), {260, 967}, 3);
    if (isNewRod)
        place(patternList, NewIcon::create(22, true), {238, 63})->setName("newIcon");
    return true;
}

void FishingScene::addScenery() {
    Sprite* sky = place(this, sprite("images/fishing_sky.png"), {426, 1008});
    sky->addChild(CloudLayer::create(sky->getContentSize()));
    place(this, sprite("images/fishing_bg_back.png"), {426, 936});

    const Rect view = visibleRect();
    // Placed before the front image, which therefore covers him where they overlap. When fishing
    // again he and the hero start where the walk would have taken them.
    fisherman_ = place(this, Character::create(kFishermanId),
                       reFishing_ ? kFishermanPlace : Vec2{view.getMaxX() + kOffScreen, 786});
    fisherman_->setScale(kFigureScale);
    fisherman_->setFlipped(true);
    place(this, sprite("images/fishing_bg_front.png"), {426, 573});
    hero_ = place(this, Hero::create(), reFishing_ ? kHeroPlace : Vec2{view.getMinX() - kOffScreen, 711}, 2);
    hero_->setScale(kFigureScale);
}

void FishingScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    // The engine can report this again when the scene returns to the top. Playing the entrance
    // twice would drop a second set of rods.
    if (std::exchange(entered_, true))
        return;
    if (patternId_ == 0) // The save has failed. The start screen takes the player back to what it still holds.
        after(this, 0, [] { fadeToScene(router::startScene(), kFishingFadeSeconds); });
    else if (reFishing_)
        showText();
    else
        showHero();
}

bool FishingScene::onTouchBegan(rill::Touch* /*touch*/, rill::Event* /*event*/) {
    // Claims the touch, so that its release reaches onTouchEnded() and moves the talk on.
    return true;
}

void FishingScene::onTouchEnded(rill::Touch* /*touch*/, rill::Event* /*event*/) {
    textBox_->onTapped();
}

// He runs from the start but waits 0.6 seconds out of view. With one second of walking, a pause of
// 0.5 and the fisherman's 1.5, the talk begins after 3.6 seconds.
void FishingScene::showHero() {
    hero_->playAnimation("run", true);
    run(hero_, delay(0.6f), walkTo(kHeroPlace, 1), call([this] { hero_->playAnimation("wait", true); }), delay(0.5f),
        call([this] { showChara(); }));
}

void FishingScene::showChara() {
    run(fisherman_, walkTo(kFishermanPlace, 1.5f), call([this] { showText(); }));
}

void FishingScene::showText() {
    sayLine(0);
}

void FishingScene::sayLine(std::size_t line) {
    const std::vector<std::string> lines = fishermansLines(mishap_, reFishing_); // The last one offers the rods.
    Callback onRead = [this, line] { sayLine(line + 1); };
    if (line + 1 == lines.size()) {
        // Must come before showText(), because onAllTextShown() takes `rodsShown_` as the sign
        // that the line just finished was the last.
        showRod();
        onRead = [this] { textBox_->hideCursor(); };
    }
    fisherman_->playAnimation("talk", true);
    const std::string speaker =
        line + 1 == lines.size() ? text("fishing_scene_name", "おじさん") : text("fishing_scene_name", "つりじいさん");
    textBox_->showText(speaker, lines[line], std::move(onRead));
}

void FishingScene::showRod() {
    constexpr float kDrop = 100;
    for (const float x : {383.0f, 517.0f, 651.0f}) {
        // Tags count from 1 as the list grows, and also set the delay: rods 1, 2 and 3 start to
        // fall after 0, 0.3 and 0.6 seconds.
        const int tag = static_cast<int>(rodButtons_.size()) + 1;
        auto* button = MenuItemFile::create("images/fishing_rod.png", [this](MyMenuItem* tapped) {
            chosenRod_ = tapped->getTag();
            showConfirm();
        });
        button->setDisabledImage(nullptr);
        button->setTag(tag);
        place(rodMenu_, button, {x, 646 + kDrop});
        cascadeOpacity(button);
        button->setOpacity(0);
        run(button, delay(0.3f * static_cast<float>(tag - 1)),
            together(rill::FadeIn::create(0.1f), call([this, x, tag] {
                         Node* shadow = place(this, sprite("images/fishing_rod_shadow.png"), {x, 601});
                         // The shadow appears only when its rod starts to fall, and carries the
                         // same tag so that moveOut() can find it.
                         shadow->setTag(tag);
                         rodShadows_.push_back(shadow);
                     }),
                     rill::EaseBounceOut::create(rill::MoveBy::create(0.3f, Vec2{0, -kDrop}))));
        rodButtons_.push_back(button);
    }
    rodsShown_ = true;
}

// Runs after every line. The earlier ones only put the fisherman back to waiting.
void FishingScene::onAllTextShown() {
    fisherman_->playAnimation("wait", true);
    if (!rodsShown_)
        return;
    for (MyMenuItem* rod : rodButtons_) {
        // A child of the rod, so it disappears with the rod that is taken.
        Sprite* cursor = place(rod, sprite("images/fishing_cursor.png"), {55, 139});
        cursor->setOpacity(0);
        run(cursor, rill::FadeIn::create(0.3f), call([cursor] {
                auto* rise = rill::MoveBy::create(0.75f, Vec2{0, 20});
                runForever(cursor, rise, rise->reverse());
            }));
    }
    // Until this is set, a tap on a rod records its tag but opens no popup.
    rodsSelectable_ = true;
    offerRods();
}

// Used when the rods are first offered, and again when the player turns one down in the popup.
void FishingScene::offerRods() {
    for (MyMenuItem* rod : rodButtons_) {
        rod->setEnabled(true);
        rod->resetActivated();
    }
}

void FishingScene::showConfirm() {
    if (!rodsSelectable_)
        return;
    // Keeps another rod from being tapped while the popup asks about this one.
    for (MyMenuItem* rod : rodButtons_)
        rod->setEnabled(false);
    FishingRodConfirmPopup::create()->showWithCallback([this](bool accepted) {
        if (accepted)
            moveOut();
        else
            offerRods();
    });
}

void FishingScene::moveOut() {
    // The breeder takes the rod along.
    for (std::vector<MyMenuItem*>::size_type i = 0; i < rodButtons_.size(); ++i) {
        // Only plain pointers are kept here, so the entry goes together with the node. The loop
        // stops at once, since erasing shifts the entries behind it. With rod 2 chosen, rods 1 and
        // 3 stay.
        if (rodButtons_[i]->getTag() == chosenRod_) {
            rodButtons_[i]->removeFromParent();
            rodButtons_.erase(rodButtons_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    // Searched by tag again, because the shadows are added by their own actions and not in the
    // loop that adds the rods.
    for (std::vector<Node*>::size_type i = 0; i < rodShadows_.size(); ++i) {
        if (rodShadows_[i]->getTag() == chosenRod_) {
            rodShadows_[i]->removeFromParent();
            rodShadows_.erase(rodShadows_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    hero_->playAnimation("run", true);
    // From 226 in a view 852 wide he ends at 1378, well out of sight, and only then does the fade
    // begin.
    run(hero_,
        rill::EaseQuadraticActionInOut::create(
            rill::MoveBy::create(0.8f, Vec2{visibleRect().size.width + kOffScreen, 0})),
        call([this] {
            fadeToScene(FishingLoadingScene::createScene(patternId_, FishingLoadingScene::CreateType::OnTheHook),
                        kFishingFadeSeconds);
        }));
    // The fisherman turns round halfway through the hero's run of 0.8 seconds.
    after(fisherman_, 0.4f, [this] {
        fisherman_->setFlipX(false);
        fisherman_->playAnimation("happy", true);
    });
}

} // namespace bramfin
