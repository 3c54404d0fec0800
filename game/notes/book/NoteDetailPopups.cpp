#include "game/notes/book/NoteDetailPopups.h"

#include "game/base/NumberUtil.h"
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/league/League.h"
#include "game/data/note/PatternHistory.h"
#include "game/data/story/RandomEvent.h"
#include "game/notes/book/NoteLeagueCell.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/share/CommonShareButton.h"
#include "game/ui/share/SNSManager.h"
#include "game/ui/share/ShareTextManager.h"
#include "game/ui/share/VictoryPhoto.h"

namespace bramfin {

namespace {

// Every language's titles, names, descriptions, captions and figures fit the page at their own sizes.

/// Gives the entry's panel its title, and the panel back.
Node* addTitle(Node* page, std::string_view title) {
    place(page, bodyLabel(title, 32), {286, 736});
    return page;
}

/// A picture to lay over the entry's own goes between it and the description.
void addEntry(Node* page, std::string_view name, std::string_view picture, std::string_view description,
              std::string_view overPicture = {}) {
    place(page, bodyLabel(name, 34), {286, 655});
    place(page, sprite(picture), {286, 472});
    if (!overPicture.empty())
        place(page, sprite(overPicture), {286, 477});
    place(page, bodyLabel(description, 24), {286, 248});
}

/// What is counted, on its plate, and the buttons, which share one menu; drawn over the entry.
void addFooter(Node* page, std::string_view caption, std::string_view figure, Callback share, MenuItemFile* close) {
    place(page, sprite("images/town_detail_collection_popup_count_bg.png"), {186, 94});
    constexpr Color3B kOutline{141, 73, 15};
    LabelUtil::addOutlineBehind(place(page, outlinedLabel(caption, 18, kOutline, 4), {186, 131}));
    place(page, bodyLabel(figure, 36), {187, 90});
    auto* button = CommonShareButton::create("images/town_detail_collection_popup_btn_share", true, std::move(share));
    // Italian needs it: 'Condividi' is 108 wide at 22, and 90 lie between the share mark and the edge; French's
    // 'Partager' is 104.
    place(page, button->setLabel({92, 29}, 22)->keepCaptionClearOf(39), {433, 94});
    place(page, close, {286, -57});
}

constexpr float kPageWidth = 572;
constexpr float kPageY = 611;

} // namespace

std::string replaceEventNamePlaceholder(std::string_view text, std::string_view name) {
    return replaceTag(text, "event_name", name);
}

bool NodeLeagueDetailPopup::init(const League* shown) {
    if (!PopupBaseLayer::init())
        return false;
    league_ = shown;
    const League& league = *league_;
    const LeagueVictoryRecord champion = league.loadVictoryRecord();
    const auto share = [shown, name = league.getDisplayName()] {
        const std::string words =
            replaceLeagueNameTag(ShareTextManager::getInstance()->getCollectionLeagueDetailText(), name);
        SNSManager::getInstance()->postLeagueVictoryImage(shown, words, "note_league_detail");
    };
    Node* page = addTitle(addWindow({kPageWidth, 775}, skin::kAlert, {kScreenCenter.x, kPageY}),
                          text("note_league_detail_popup_title", "優勝記録"));

    place(page, leagueTitle(league, 0.7f, 32, 0), {286, 647});
    place(page, sprite("images/town_detail_collection_popup_victory_photo.png"), {286, 437});
    place(page, victoryPhoto(league.getId(), champion, {277, 80}), {286, 443});

    const std::string line =
        text("note_league_detail_popup_bramfin_name", "- [[generation_num]]代目 [[tollop_name]] -");
    const std::string name = replaceGenerationNumTag(replaceTollopNameTag(line, champion.name), champion.generation);
    // A long name needs it: twelve W's of the fish in Italian make the line 574 wide.
    place(page, fit(bodyLabel(name, 26), 500), {286, 234});
    place(page, sprite("images/town_detail_collection_popup_victory_underline.png"), {286, 197});
    SNSManager::getInstance()->markShareStart();
    addFooter(page, text("note_league_detail_popup_score", "はねた高さ"), NumberUtil::formatMeters(champion.jumpHeight),
              share, closeButton());
    return true;
}

bool NoteEventDetailPopup::init(RandomEvent* shown) {
    if (!PopupBaseLayer::init())
        return false;
    event_ = shown;
    const RandomEvent& event = *event_;
    const auto share = [name = event.getName()] {
        SNSManager::getInstance()->postScreenShot(
            replaceEventNamePlaceholder(ShareTextManager::getInstance()->getCollectionEventDetailText(), name),
            "note_event_detail");
    };
    Node* page = addTitle(addWindow({kPageWidth, 775}, skin::kAlert, {kScreenCenter.x, kPageY}),
                          format(text("note_event_detail_popup_title", "イベント No.%d"), event.getNoteId()));
    addEntry(page, event.getName(), format("images/illust_event_l_%d.png", event.getId()), event.getDesc());
    addFooter(page, text("note_event_detail_popup_count", "出会った回数"), format("%d", event.getCount()), share,
              closeButton());
    return true;
}

bool NotePatternDetailPopup::init(const FishingManager::PatternData& pattern) {
    if (!PopupBaseLayer::init())
        return false;
    pattern_ = pattern;
    // The number is the notebook's own, as on the pattern's card, and not the pattern's id: the last card, No.24,
    // is the pattern 99.
    Node* page = addTitle(addWindow({kPageWidth, 774}, skin::kAlert, {kScreenCenter.x, kPageY}),
                          format(text("note_pattern_detail_popup_title", "もよう No.%d"), pattern_.noteId));
    addEntry(page, pattern_.name, format("images/illust_bramfin_l_%d.png", pattern_.id), pattern.desc,
             "images/town_detail_collection_popup_pattern_bubble.png");
    addFooter(
        page, text("note_pattern_detail_popup_count", "育てた回数"),
        format("%d", PatternHistory::create()->getCount(pattern_.id)), [this] { share(); }, closeButton());
    return true;
}

void NotePatternDetailPopup::share() const {
    SNSManager::getInstance()->postScreenShot(
        replacePatternNameTag(ShareTextManager::getInstance()->getCollectionPatternDetailText(), pattern_.name),
        "note_pattern_detail");
}

} // namespace bramfin
