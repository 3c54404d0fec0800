/*
 * Builds the breeder's status window around one scrolling page, stacked from the bottom up:
 * retirement, nickname, leagues, status and, at the highest rank, the candy section. init decides
 * by league and rank which of the optional sections appear and sizes the page to match. The
 * figures are read once while the page is built, and afterwards only the nickname is refreshed.
 * The page's buttons lie on one menu above the sections and lead to the retirement question or to
 * the name popup.
 */
#include "game/training/breeder/PlayerStatusPopup.h"

#include "engine/scene/ProgressTimer.h"
#include "game/base/NumberUtil.h"
#include "game/base/Text.h"
#include "game/characters/BramfinBase.h"
#include "game/characters/Hero.h"
#include "game/data/career/GenerationRules.h"
#include "game/data/fish/B.h"
#include "game/data/league/CompetitionManager.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/player/E.h"
#include "game/data/player/Y.h"
#include "game/data/system/OtherParameter.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Router.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/controls/ScrollViewEx.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/NamePopup.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/scene/Navigation.h"

#include <algorithm>

namespace bramfin {

namespace anchor = rill::anchor;

namespace {

constexpr Color3B kFaint{181, 137, 99};
// Leaves 5 points on either side of the 602-wide window, and room for the title above: from 24 the
// view reaches up to 718.
constexpr Size kViewSize{592, 694};

// The heights of the page's sections. The leagues, the nickname and the retirement make up the lower page.
constexpr float kCandyHeight = 518;
constexpr float kStatusHeight = 350;
// Counts the retirement's 230 in, and init takes them off again where that section is missing. The
// sections above are placed from this height, so a change here moves them all.
constexpr float kLowerPageHeight = 810;
constexpr float kRetirementHeight = 230;

/// `captionY` is the caption's height on the strip, which is 40 high.
void addHeadline(Node* parent, std::string_view words, float y, float captionY = 19) {
    Sprite* headline = place(parent, sprite("images/home_status_headline.png"), {296, y});
    place(headline, bodyLabel(words, 24), {27, captionY}, anchor::kLeft);
}

// The filling lies over its track and grows from the left in width only: 30 of 120 fills a
// quarter. The value must not exceed the span, which is left to the caller.
void addGauge(Node* parent, std::string_view track, std::string_view filling, Vec2 position, std::uint64_t value,
              std::uint64_t span) {
    place(parent, sprite(track), position);
    auto* bar = place(parent, rill::ProgressTimer::create(sprite(filling)), position);
    bar->setType(rill::ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    // A gauge with no span left reads as full rather than dividing by zero.
    bar->setPercentage(span == 0 ? 100 : 100 * static_cast<float>(value) / static_cast<float>(span));
}

Label* pageButtonCaption(std::string_view caption) {
    return outlinedLabel(caption, 24, {141, 73, 15}, 4, palette::kCream);
}

MenuItemFile* pageButton(std::string_view file, Label* caption, const OnTap& onTap) {
    auto* button = MenuItemFile::create(file, onTap);
    // Lets a tint set on the button reach its caption as well.
    button->setCascadeColorEnabled(true);
    place(button, LabelUtil::addOutlineBehind(caption), button->getContentSize().center());
    return repeatable(button);
}

Node* makeCandySection() {
    Node* section = Node::create();
    const std::uint64_t span = Y::getInstance()->getCandyExpMax();
    // A gauge whose maximum was lowered under it reads as full, not as more than full.
    const std::uint64_t exp = std::min(Y::getInstance()->getCandyExp(), span);
    addHeadline(section, text("player_status_popup_candy_bonus", "ランク MAX 特典"), 476);
    place(section, sprite("images/home_status_zelcandy_icon.png"), {114, 376});
    place(section, sprite("images/home_status_zelcandy_line.png"), {192, 376});
    place(section, bodyLabel(text("player_status_popup_candy_gage_title", "ゼルドロップGETまで"), 18), {217, 404},
          anchor::kLeft);
    addGauge(section, "images/home_status_zelcandy_gauge_bg.png", "images/home_status_zelcandy_gauge.png", {378, 369},
             exp, span);
    // Both numbers are unsigned, so the cap on exp also keeps this difference from wrapping: 1200
    // gathered of 1000 leaves 0, not a number of twenty digits.
    const std::string left = format(text("player_status_popup_candy_left_exp", "あと %llu けいけんち"),
                                    NumberUtil::formatLongLong(span - exp));
    place(section, bodyLabel(left, 22, kFaint), {217, 340}, anchor::kLeft);

    Sprite* note = place(section, sprite("images/home_status_zelcandy_bg.png"), {296, 248});
    const std::string rule =
        text("player_status_popup_candy_desc", "ブリーダーけいけんちが一定貯まるごとに\nゼルドロップが手に入るよ");
    place(note, bodyLabel(rule, 22), {240, 53});
    const std::string caution =
        text("player_status_popup_candy_caution",
             "※アプリのアップデートでブリーダーランクの\n上限が上がるとゲージはリセットされます");
    place(section, bodyLabel(caution, 18, kFaint), {291, 146});
    // Names the status section, which lies directly below this one, and so it appears only
    // together with the candy section.
    addHeadline(section, text("player_status_popup_player_status", "ステータス"), 54);
    return section;
}

void addPortrait(Node* section) {
    place(section, sprite("images/home_status_shadow.png"), {180, 58});
    // A figure whose animation cannot be read is left out; the figures and the rest of the sheet still stand.
    if (BramfinBase* fish = BramfinBase::createCurrent()) {
        place(section, fish, {220, 121});
        fish->playAnimation("hop", true);
        // Brings any fish to a width of 180, so that all fit the same spot: one 240 wide is scaled
        // by 0.75.
        fish->setScale(180 / fish->getContentSize().width);
        // The painted shadow placed first serves both figures, so each gives up its own.
        fish->removeShadow();
        fish->alignToJumpShadow();
    }
    if (Hero* hero = Hero::create()) {
        place(section, hero, {123, 188});
        hero->setScale(0.75f);
        hero->removeShadow();
    }
}

void addRank(Node* section) {
    const E* player = E::getInstance();
    const int rank = player->getBreederRank();
    place(section, sprite("images/home_status_line_vertical.png"), {252, 278});
    // Italian needs it: "Grado da allevatore" is 249 wide, which would put the rank beside it on the frame's edge.
    Label* caption = fit(bodyLabel(text("player_status_popup_breeder_rank", "ブリーダーランク"), 25), 210);
    place(section, caption, {275, 306}, anchor::kLeft);
    // The rank follows the caption, whose width depends on the language: it starts 8 points after
    // the caption's end, so a caption 200 wide puts it at 483.
    place(section, bodyLabel(std::to_string(rank), 40), {283 + caption->getContentSize().width, 310}, anchor::kLeft);
    // The last rank has no span to fill and no next rank to ask about. The gauge then gets 1 of 1
    // and reads as full, and a fixed text takes the place of the figures.
    const bool isLast = player->isBreederRankMax();
    addGauge(section, "images/home_status_exp_gauge_bg.png", "images/home_status_exp_gauge.png", {410, 271},
             isLast ? 1 : player->getExpInCurrentRank(), isLast ? 1 : player->getExpSpanOfCurrentRank());
    // The text gives totals, while the gauge counts within the rank. If a rank runs from 1000 to
    // 1500, then 1200 reads as "1200 / 1500" but fills 200 of 500, or 40 percent.
    const std::string progress = isLast ? text("tutorial_popup_title_player_rank_max_1", "ブリーダーランク MAX")
                                        : format("%s / %s", NumberUtil::formatLongLong(player->getExp()),
                                                 NumberUtil::formatLongLong(player->getNeedExpForRank(rank + 1)));
    place(section, bodyLabel(progress, 22, kFaint), {274, 244}, anchor::kLeft);
}

/// The heights of a row's line, icon and amount.
struct RowHeights {
    // Given one by one because the rows differ slightly: the amount stands 21 above its line for
    // the coins, but 19 for the diamonds and the candy.
    float line, icon, amount;
};

void addWalletRow(Node* section, std::string_view line, std::string_view icon, std::string_view amount, RowHeights y) {
    place(section, sprite(line), {461, y.line});
    place(section, sprite(icon), {378, y.icon});
    // A box of fixed width, aligned and anchored to the right, makes the amounts of the three rows
    // end at the same edge, x 541, however long they are.
    Label* figure = boxed(bodyLabel(amount, 30), {144, 40});
    figure->setAlignment(rill::TextHAlignment::RIGHT, rill::TextVAlignment::CENTER);
    place(section, figure, {541, y.amount}, anchor::kRight);
}

Node* makeStatusSection() {
    Node* section = Node::create();
    const E* player = E::getInstance();
    addPortrait(section);
    addRank(section);
    addWalletRow(section, "images/home_status_line_coin.png", "images/home_status_icon_coin.png",
                 NumberUtil::formatCoin(player->getCoin()), {149, 167, 170});
    addWalletRow(section, "images/home_status_line_diamond.png", "images/home_status_icon_diamond.png",
                 NumberUtil::formatDia(player->getDiamond()), {99, 117, 118});
    addWalletRow(section, "images/home_status_line_candy.png", "images/home_status_icon_candy.png",
                 NumberUtil::formatNumber(player->getCandy()), {49, 67, 68});
    return section;
}

// Medals stand four to a row, 128 apart across and 124 down. There is room for two rows, or eight
// leagues: a third would stand at 463, on the nickname's headline at 466.
void addMedals(Node* page) {
    constexpr int kColumns = 4;
    addHeadline(page, text("player_status_popup_leagure", "リーグ制覇"), 791);
    // Without a current match every league counts as still ahead.
    const Competition* match = CompetitionManager::getInstance()->getCurrentCompetition();
    const int currentLeagueId = match ? match->getLeagueId() : 0;
    for (int index = 0; const League* league : LeagueManager::getInstance()->getLeagues()) {
        const int number = index + 1;
        // Compares a place in the list with a league id, so the leagues have to be listed in order
        // with ids counted from 1. In league 3 the first two medals are shown and the third is
        // still locked.
        const bool conquered = number < currentLeagueId;
        const int column = index % kColumns;
        const int row = index / kColumns;
        ++index;
        // The sixth league, index 5, falls in column 1 of row 1 and so stands at 232, 587.
        const Vec2 position{104 + 128 * static_cast<float>(column), 711 - 124 * static_cast<float>(row)};
        Sprite* medal = place(page,
                              conquered ? sprite(format("images/illust_league_medal_s_%d.png", number))
                                        : sprite("images/home_status_medal_lock.png"),
                              position);
        place(medal, bodyLabel(conquered ? league->getShortName() : "???", 19), {44, -13});
    }
}

} // namespace

bool PlayerStatusPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    Node* window = addWindow({602, 808}, skin::kPopup, {getVisibleArea().visibleCenter.x, 578});
    place(window, bodyLabel(text("player_status_popup_title", "ステータス"), 32), {301, 770});
    place(window, closeButton(), {301, -58});

    auto* view = place(window, ScrollViewEx::create(kViewSize), {5, 24});
    view->setDirection(ScrollViewEx::Direction::VERTICAL);
    const bool mayRetire =
        E::getInstance()->getLeagueId() >= OtherParameter::getInstance()->getSelfRetirementNeedLeagueId().get();
    const bool hasCandy = E::getInstance()->isBreederRankMax();
    auto* page = place(view->getContainer(), rill::Layer::create(), {});
    // Comes to 810 + 350 = 1160 with the retirement, 1678 with the candy as well, and 930 with
    // neither. Even the shortest page is higher than the view's 694, so there is always something
    // to scroll.
    page->setContentSize({kViewSize.width, kLowerPageHeight + kStatusHeight + (hasCandy ? kCandyHeight : 0) -
                                               (mayRetire ? 0 : kRetirementHeight)});
    // Lies at the page's origin, so buttons on it use the same coordinates as the pictures and
    // texts beside them, and its order of 1 keeps it above the sections.
    MenuEx* menu = place(page, MenuEx::create(), {}, 1);
    menu->touchAreaNode = view;
    view->setMenu(menu);

    if (mayRetire)
        addRetirement(page, menu);
    addNickname(page, menu);
    addMedals(page);
    place(page, makeStatusSection(), {0, kLowerPageHeight});
    if (hasCandy)
        place(page, makeCandySection(), {0, kLowerPageHeight + kStatusHeight});
    // Without the retirement the page is that much shorter, and all that stands on it lower.
    if (!mayRetire) {
        // The menu is one of these children and takes its buttons along, so they keep to their
        // sections: the nickname's headline goes from 466 to 236. Whatever is added to the page
        // after this loop would stand 230 too high.
        for (Node* child : page->getChildren())
            child->setPositionY(child->getPositionY() - kRetirementHeight);
    }
    view->setContentSize(page->getContentSize());
    // Opens the view at the top of the page, since an offset of zero would show its bottom. It
    // depends on the content size set just before: 694 - 1160 gives -466.
    view->setContentOffset(view->minContainerOffset());
    return true;
}

// The handler captures nothing of this popup, so it does not matter to it whether the popup is
// still there when a button is pressed.
void PlayerStatusPopup::retire() {
    AlertView::create()->showWithButtons(
        text("player_status_popup_self_retire_confirm_popup_title", "引退する？"),
        text("player_status_popup_self_retire_confirm_popup_body",
             "ここで引退すると、\nやる気ボーナスが\n手に入りません。\n本当に引退しますか？\n"),
        text("player_status_popup_self_retire_confirm_popup_cancel", "キャンセル"),
        text("player_status_popup_self_retire_confirm_popup_ok", "引退する"), [](AlertView::Button pressed) {
            // The story starts only once the retirement is saved, so that a failed save does not pass for one.
            if (pressed == AlertView::Button::Second && career::beginRetirement(RetirementType::ByPlayer))
                fadeToScene(router::retirementTalkScene(static_cast<int>(RetirementType::ByPlayer), false), 0.6f);
        });
}

void PlayerStatusPopup::addRetirement(Node* page, MenuEx* menu) {
    // Trainings still to be done before the fish may retire: 10 needed and 7 done leave 3. Zero or
    // less means that it may, so having trained more than needed does no harm.
    const int missing =
        OtherParameter::getInstance()->getSelfRetirementTrainingNum().get() - B::getInstance()->getTrainingCount();
    addHeadline(page, text("player_status_popup_retire_headline", "引退"), 264);
    place(page, sprite("images/home_status_retire_bg.png"), {296, 136});
    const std::string words =
        missing > 0
            ? format(text("player_status_popup_retire_need_num", "あと %d 回 とっくん\nをすると 引退できます"), missing)
            : format(text("player_status_popup_retire", "%sを引退させて\n次のトロップを育てられるよ"),
                     B::getInstance()->getName());
    place(page, boxed(bodyLabel(words, 24), {324, 140}), {220, 134});
    // German needs it: 'Ruhestand' is 137 wide on the 140 of the button, over its dark rim.
    Label* caption = fit(pageButtonCaption(text("player_status_popup_retire_btn", "引退")), 120);
    auto* button = pageButton("images/home_status_retire_btn.png", caption, [this] { retire(); });
    // The section is shown even while trainings are missing, with the number left in the text and
    // the button disabled.
    place(menu, button, {458, 133})->setEnabled(missing <= 0);
    if (missing > 0) {
        // Dims the parts of the button one by one, caption included, so that it also looks
        // disabled.
        for (Node* child : button->getChildren())
            child->setColor(palette::kPressed);
    }
}

void PlayerStatusPopup::addNickname(Node* page, MenuEx* menu) {
    addHeadline(page, text("player_status_popup_nickname", "トロップのニックネーム"), 466, 20);
    Sprite* plate = place(page, sprite("images/home_status_nickname_bg.png"), {222, 373});
    // The longest names need it: twelve kana, as many letters as a name may have, are 314 wide on a plate of 304.
    nickname_ = place(plate, boxed(bodyLabel(B::getInstance()->getName(), 26), {280, 50}), {152, 39});
    place(menu,
          pageButton("images/home_status_nickname_btn.png",
                     pageButtonCaption(text("player_status_popup_change_name_btn", "変更")),
                     [this] { changeNickname(); }),
          {461, 370});
    place(page, bodyLabel(text("player_status_popup_nickname_maxsize", "・6文字までいれられるよ"), 20, kFaint),
          {321, 302});
}

void PlayerStatusPopup::changeNickname() {
    auto* popup = NamePopup::create();
    if (!popup)
        return; // A popup that could not be made shows nothing.
    addToPopupLayer(popup);
    // The callback holds a reference to this popup, so the label it refreshes still exists even if
    // this popup has been closed while the name was being edited.
    popup->showWithCallback([self = RefPtr<PlayerStatusPopup>(this)](bool renamed) {
        if (renamed)
            self->refreshNickname();
    });
}

// The callback tells only that there is a new name, not which, so it is read again from where the
// label first got it. The rename must be stored there before the callback runs.
void PlayerStatusPopup::refreshNickname() {
    nickname_->setString(B::getInstance()->getName());
}

} // namespace bramfin
