/*
 * Makes the two pictures of a league victory: the popup shown in the ceremony and the larger image
 * meant for sharing. Both take the photo from victoryPhoto and the headline from victoryLine, but
 * their champion differs in source. The popup describes the fish as it is now in B, while the
 * share image loads the league's saved record, with its name, generation and jump height.
 */
#include "game/league/victory/LeaguePhoto.h"

#include "engine/renderer/Texture2D.h"
#include "game/base/LanguageUtils.h"
#include "game/base/NumberUtil.h"
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/fish/B.h"
#include "game/data/league/LeagueManager.h"
#include "game/ui/share/CommonShareButton.h"
#include "game/ui/share/SNSManager.h"
#include "game/ui/share/ShareImages.h"
#include "game/ui/share/ShareTextManager.h"
#include "game/ui/share/VictoryPhoto.h"

namespace bramfin {

namespace {

Label* victoryLine(const League& league) {
    return bodyLabel(format(text("league_photo_popup_victory", "%s優勝"), league.getDisplayName()), 32);
}

} // namespace

bool LeaguePhotoPopup::init(int leagueId) {
    // A league that the master data does not know has no name or backdrop to show.
    const League* league = LeagueManager::getInstance()->getLeague(leagueId);
    // The league is checked first, so an unknown id fails before any of the popup is set up.
    if (!league || !PopupBaseLayer::init())
        return false;
    leagueId_ = leagueId;
    const B* fish = B::getInstance();
    // Only what describes the fish's looks is filled in; the popup itself writes no name,
    // generation or height.
    const LeagueVictoryRecord champion{.name = {},
                                       .gender = fish->getGender(),
                                       .patternId = fish->getPatternId(),
                                       .growthType = fish->getGrowthType()};
    // The words are finished here and kept by the handler, but the league is kept as a bare
    // pointer, so the manager's object has to outlive the popup's button.
    const auto share = [league, words = replaceLeagueNameTag(ShareTextManager::getInstance()->getLeagueChampionText(),
                                                             league->getDisplayName())] {
        SNSManager::getInstance()->postLeagueVictoryImage(league, words, "league_victory");
    };

    Node* window = addWindow({572, 754}, skin::kAlert, {kScreenCenter.x, 582});
    place(window, bodyLabel(text("league_photo_popup_title", "おめでとう！"), 32), {283, 716});
    // Italian needs the fit in the window: "Campione: Lega della Pozzanghera" is 562 wide of its 572 (French 517).
    place(window, fit(victoryLine(*league), 510), {283, 637});
    place(window, sprite("images/league_victory_photo_img.png"), {286, 440});
    leaguePhoto_ = place(window, victoryPhoto(leagueId_, champion, {271, 83}), {286, 447});
    place(window, bodyLabel(text("league_photo_popup_desc", "優勝写真を\n図鑑に記録しました"), 24), {195, 212});
    SNSManager::getInstance()->markShareStart();
    // French and Italian need it: "Partager" is 104 wide and "Condividi" 108, where 90 keep clear of the share mark.
    place(window,
          CommonShareButton::create("images/league_victory_photo_btn_share", true, share)
              ->setLabel({92, 29}, 22)
              ->keepCaptionClearOf(39),
          {433, 209});
    const auto ok = [this] { close(); };
    place(window,
          greenButtonAtOwnSize(skin::kLargeButton, kLargeButtonSize, text("league_photo_popup_ok", "OK"), 32, {248, 49},
                               ok),
          {286, 88});
    return true;
}

bool LeagueVictoryShareImage::init(const League* league) {
    // The background is this sprite itself, and the positions below are points on it.
    if (!league || !initWithFile("images/share_league_victory_bg.png"))
        return false;
    const int leagueId = league->getId();
    // Centred on x 715, the column runs from 580 to 850.
    constexpr float kColumnWidth = 270;
    const LeagueVictoryRecord champion = league->loadVictoryRecord();
    // A champion of generation 3 gives "3代目" with the default text.
    const std::string generation = format(text("home_status_header_generation", "%d代目"), champion.generation);

    place(this, shareLogo(), {778, 441});
    place(this, sprite(format("images/illust_league_symbol_xs_%d.png", leagueId)), {92, 437});
    place(this, victoryLine(*league), {130, 436}, rill::anchor::kLeft);
    // The photo stands askew, so it and the fish on it are filtered smoothly.
    Sprite* photo = place(this, victoryPhoto(leagueId, champion, {277, 80}), {301, 234});
    photo->setRotation(-1.5f);
    // Relies on victoryPhoto returning a sprite whose first child is the fish, also a sprite. A
    // photo without children would break front(), and another child put first would be smoothed in
    // the fish's place.
    for (Node* picture : {static_cast<Node*>(photo), photo->getChildren().front()}) {
        if (rill::Texture2D* texture = static_cast<Sprite*>(picture)->getTexture())
            texture->setAntiAliasTexParameters();
    }
    place(this, bodyLabel(generation, 24), {715, 339});
    // The name is the one text here that is fitted to the column; a long one is made smaller.
    place(this, boxed(bodyLabel(champion.name, 34), {kColumnWidth, 52}), {715, 284});
    place(this, bodyLabel(text("note_league_detail_popup_score", "はねた高さ"), 22), {714, 204});
    place(this, bodyLabel(NumberUtil::formatMeters(champion.jumpHeight), 42), {714, 149});
    const bool french = LanguageUtils::getLanguageType() == Language::French;
    place(this,
          sprite(french ? "images/share_league_victory_copyright_fr.png" : "images/share_league_victory_copyright.png"),
          {615, 16});
    return true;
}

} // namespace bramfin
