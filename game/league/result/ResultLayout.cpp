/*
 * Builds the parts of a screen that follows a match, out of nodes put at fixed points of the
 * screen passed in. Nothing is kept between the calls, so a screen can pick the pieces it wants.
 * The last two functions are the way out into retirement: the announcement hands
 * leaveForRetirement to the alert as its callback, and a caller with nothing to announce can call
 * it directly.
 */
#include "game/league/result/ResultLayout.h"

#include "game/base/NumberUtil.h"
#include "game/base/TextTags.h"
#include "game/characters/BramfinBase.h"
#include "game/characters/Hero.h"
#include "game/characters/patterns/PatternManager.h"
#include "game/data/fish/B.h"
#include "game/data/league/League.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Router.h"
#include "game/ui/effects/CloudLayer.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/share/CommonShareButton.h"
#include "game/ui/share/SNSManager.h"

namespace bramfin {

namespace {

/// Centred both ways in a box that holds it as it is.
Label* inBox(Label* label, Size box) {
    // The alignment works inside these dimensions; without a height there would be nothing to
    // centre the text in vertically.
    label->setDimensions(box.width, box.height);
    label->setAlignment(rill::TextHAlignment::CENTER, rill::TextVAlignment::CENTER);
    return label;
}

} // namespace

void addResultLandscape(Node* screen, int leagueId) {
    constexpr Size kSkySize{852, 330};
    const int mapId = League::mapIdOf(leagueId);
    const std::string file = format("images/league_result_background_%d_sky.png", mapId);
    // Only the 2 by 2 patch at (1, 318) of the 5 by 327 source stretches: to 849 wide, as three
    // columns keep their size, and to 5 tall, as 325 rows keep theirs.
    Node* sky = place(screen, panel({file, {0, 0, 5, 327}, {1, 318, 2, 2}}, kSkySize), {426, 971});
    sky->addChild(CloudLayer::create(kSkySize));
    place(screen, sprite(format("images/league_result_background_%d.png", mapId)), {426, 793});
}

void addResultTeam(Node* screen, bool won) {
    auto* hero = place(screen, Hero::create(), {332, 702});
    hero->setScale(0.77f);
    hero->playAnimation(won ? "win" : "lose", true);

    auto* fish = place(screen, BramfinBase::createCurrent(), {532, 623});
    fish->setScale(0.6f);
    fish->setFlipped(true);
    fish->playAnimation(won ? "hop" : "stop", won);
    fish->alignToJumpShadow();
}

void addResultTitle(Node* screen, std::string_view plateFile, std::string_view title, int plateZ, bool shrinks) {
    place(screen, sprite("images/league_result_light.png"), {426, 966});
    // 64 columns on the left and 68 on the right keep their width, so the middle grows to 392 -
    // 132 = 260, which is also the width of the text box.
    Node* plate = place(screen, panel({plateFile, {0, 0, 134, 138}, {64, 0, 2, 138}}, {392, 138}), {427, 972}, plateZ);
    Label* words = bodyLabel(title, 30);
    place(plate, shrinks ? boxed(words, {260, 94}) : inBox(words, {260, 94}), {195, 69});
}

void addResultWindow(Node* screen, std::string_view title, std::string_view message) {
    place(screen, sprite("images/league_result_window.png"), {426, 241});
    place(screen, inBox(bodyLabel(title, 32), {430, 66}), {427, 441});
    place(screen, inBox(bodyLabel(message, 28), {510, 116}), {427, 332});
}

void addResultShareButton(Node* screen, Vec2 position, std::string_view shareText, int jumpHeight) {
    // The tag is filled in once, here, and the handler holds the finished words. A tap therefore
    // does not touch `shareText`, a view whose text may be gone by then.
    const auto share = [words = replaceJumpHeightTag(shareText, NumberUtil::formatMeters(jumpHeight))] {
        SNSManager::getInstance()->postScreenShot(words, "league_win");
    };
    // French and Italian need it: "Partager" is 104 wide and "Condividi" 108, where 90 keep clear of the share mark.
    place(screen,
          CommonShareButton::create("images/league_result_btn_share", true, share)
              ->setLabel({92, 28}, 22)
              ->keepCaptionClearOf(39),
          position);
    // Runs as the button is added, not when it is tapped.
    SNSManager::getInstance()->markShareStart();
}

MenuItemFile* addResultOkButton(Node* screen, const OnTap& onTap) {
    constexpr Skin kSkin{"images/league_result_btn.png", {0, 0, 70, 98}, {34, 0, 2, 98}};
    auto* button = MenuItemFile::createScale9(kSkin, {504, 98}, onTap);
    Label* caption = outlinedLabel(text("competition_result_scene_ok", "OK"), 32, palette::kGreenOutline);
    LabelUtil::addOutlineBehind(place(button, caption, {253, 51}));
    return place(screen, button, {426, 91});
}

void announceRetirement(std::string_view title) {
    const std::string message =
        text("competition_result_scene_victory_retire_body", "最後の試合、おつかれさま！\nトロップは引退するよ！");
    AlertView::create()->showWithCallback(title, replaceTollopNameTag(message, B::getInstance()->getName()),
                                          leaveForRetirement);
}

void leaveForRetirement() {
    // LeagueVictoryScene::finish makes the same call before it comes here, so on that route it
    // runs twice.
    PatternManager::getInstance()->removeTextures(PatternSlot::Enemy);
    fadeToScene(router::retirementScene(), 3);
}

} // namespace bramfin
