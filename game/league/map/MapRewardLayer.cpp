/*
 * Draws the current league's scenery and over it a scrolling list of the rewards for its matches
 * that are not ordinary. buildList() stacks one row per such match, createRow() asks rewardsOf()
 * what the match gives, and createRewardCell() draws each reward. Sizes pass the other way: the
 * number of rewards sets a row's height, the rows set the container's, and init() needs that to
 * size and scroll the view.
 */
#include "game/league/map/MapRewardLayer.h"

#include "engine/widgets/ScrollView.h"
#include "game/base/DataUtil.h"
#include "game/base/Text.h"
#include "game/data/league/CompetitionManager.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/pond/DecoManager.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/league/map/MapScenery.h"
#include "game/ui/effects/CloudLayer.h"

namespace bramfin {

namespace {

using rill::anchor::kLeft;
using rill::extension::ScrollView;

constexpr Size kViewSize{640, 666};
// Used both for a row's height and for the step between its cells; the two have to stay equal or
// cells would run out of their row.
constexpr float kCellPitch = 160;
/// The extra leagues share one symbol.
constexpr int kExtraLeagueSymbol = 101;

struct Reward {
    std::string image;
    std::string title;
    std::string body;
};

// The order here is the order on screen, from the top down. A match can give several kinds or
// none: an id without an entry and an amount of 0 are left out.
std::vector<Reward> rewardsOf(const Competition& match) {
    std::vector<Reward> rewards;
    if (const auto* creature = SupportZelkieManager::getInstance()->getSupportZelkie(match.getRewardSupportZelkie()))
        rewards.push_back(
            {format("images/illust_zelkie_s_%d.png", match.getRewardSupportZelkie()), creature->getItemName(),
             format(text("map_reward_layer_reward_support_zelkie", "「%s」がくるよ"), creature->getName())});
    if (const auto* deco = DecoManager::getInstance()->getDeco(match.getRewardDecoId()))
        rewards.push_back({format("images/illust_decoration_s_%d.png", match.getRewardDecoId()), deco->getName(),
                           text("map_reward_layer_reward_deco", "ホーム画面に\n設置できるよ")});
    if (const int dia = match.getRewardDia())
        rewards.push_back(
            {"images/common_icon_m_diamond.png", format(text("map_reward_layer_reward_dia_title", "ダイヤ%d個"), dia),
             text("map_reward_layer_reward_dia_body", "スペシャルショップで\n買いものするときなどに使えるよ")});
    if (const int candy = match.getRewardCandy())
        rewards.push_back(
            {"images/common_icon_m_candy.png",
             format(text("map_reward_layer_reward_candy_title", "ゼルドロップ%d個"), candy),
             text("map_reward_layer_reward_candy_body", "サポートゼルキーの\nレベルをあげるのにつかうよ")});
    return rewards;
}

/// The picture in the middle, and a copy at each side of it for a screen wider than the picture.
Node* addRepeated(Node* layer, const std::string& file, float y) {
    Node* middle = place(layer, sprite(file), {426, y});
    // The copies meet the middle picture at its edges. A picture 900 wide, centred on 426, covers
    // -24 to 876, so one copy ends at -24 and the other begins at 876.
    const float halfWidth = middle->getContentSize().width / 2;
    place(layer, sprite(file), {426 - halfWidth, y}, rill::anchor::kRight);
    place(layer, sprite(file), {426 + halfWidth, y}, kLeft);
    return middle;
}

} // namespace

bool MapRewardLayer::init() {
    // The pictures and the plate are the current league's: without one there is nothing to draw.
    const League* league = LeagueManager::getInstance()->getCurrentLeague();
    if (!league || !Layer::init())
        return false;
    const std::vector<Competition*> matches = CompetitionManager::getInstance()->getLeagueCompetitions();
    // Counts all of the league's matches, the ordinary ones too, so the number can be larger than
    // that of the rows below.
    const std::string count = format(text("map_reward_layer_all_class_num", "全%d回戦"), std::ssize(matches));

    Node* sky = addRepeated(this, "images/league_map_sky.png", 1013);
    // The clouds hang on the middle sky and take its size, so the league's picture, added later,
    // covers them where they overlap.
    sky->addChild(CloudLayer::create(sky->getContentSize()));
    addRepeated(this, format("images/illust_league_map_%d.png", league->getMapId()), 667);
    place(this, sprite("images/league_reward_ui_base.png"), {426, 477});
    place(this, mapTitlePlate(*league, text("map_reward_layer_title", "リーグ報酬")), {300, 959});
    place(this, sprite("images/league_reward_ui_subject.png"), {150, 805});
    place(this, bodyLabel(count, 20), {174, 806}, kLeft);

    container_ = rill::Layer::create();
    // Has to run before the view is set up, as it gives the container its size.
    buildList();
    auto* view = place(this, ScrollView::create(kViewSize, container_), {106, 99});
    view->setContentSize(container_->getContentSize());
    view->setDirection(ScrollView::Direction::VERTICAL);
    // Opens the list at its top, since the content is measured from its lower edge: 1200 high in a
    // view of 666 gives -534. A list of just 500 gives 166, which still puts its top at the view's
    // upper edge.
    view->setContentOffset({0, kViewSize.height - container_->getContentSize().height});
    return true;
}

// Rows are piled up from y 0, so the first match lies at the bottom and the last one at the top,
// where the view opens. A first row 284 high puts the second at y 284.
void MapRewardLayer::buildList() {
    float height = 0;
    for (const Competition* match : CompetitionManager::getInstance()->getLeagueCompetitions())
        if (match->getEnemyType() != Competition::EnemyType::Ordinary)
            height += place(container_, createRow(*match), {0, height})->getContentSize().height;
    container_->setContentSize({kViewSize.width, height});
}

Node* MapRewardLayer::createRow(const Competition& match) {
    const std::vector<Reward> rewards = rewardsOf(match);
    // 124 goes to the headline and the margins, 160 to each reward: two rewards make 444, none
    // leaves 124 with the headline alone.
    const float height = kCellPitch * static_cast<float>(rewards.size()) + 124;
    Node* row = rill::Layer::create();
    row->setContentSize({kViewSize.width, height});

    const std::string title = format(text("map_reward_layer_reward_title", "%s・クリア報酬"), match.getDisplayName());
    Node* headline = place(row, sprite("images/league_reward_headline.png"), {325, height - 34});
    place(headline, bodyLabel(title, 24), {74, 23}, kLeft);
    const League* league = LeagueManager::getInstance()->getLeague(match.getLeagueId());
    // A league that cannot be found is treated like a normal one and takes the symbol of its own
    // id.
    const int symbolId = league && league->isExtraLeague() ? kExtraLeagueSymbol : match.getLeagueId();
    place(headline, sprite(format("images/illust_league_symbol_xs_%d.png", symbolId)), {13, 26});
    // The y is a cell's centre, counted down from the top. In a row 444 high the cells lie at 277
    // and 117; the last one ends up at 117 for any number of rewards.
    float y = height - 167;
    for (const Reward& reward : rewards) {
        // Being won counts for the match as a whole, so all cells of a row carry the badge or none
        // does.
        place(row, createRewardCell(match.wasEverWon(), reward.image, reward.title, reward.body), {325, y});
        y -= kCellPitch;
    }
    return row;
}

Node* MapRewardLayer::createRewardCell(bool obtained, std::string_view image, std::string_view title,
                                       std::string_view body) {
    Node* cell = sprite("images/league_reward_cell.png");
    place(cell, sprite(image), {78, 69});
    place(cell, bodyLabel(title, 28), {158, 100}, kLeft);
    Label* text = leftAligned(bodyLabel(body, 18));
    // The box is fixed, and a longer text is shrunk to fit it, so a translation cannot run out of
    // the cell.
    text->setDimensions(300, 50);
    text->setOverflow(Label::Overflow::Shrink);
    place(cell, text, {161, 35}, kLeft);
    if (obtained)
        place(cell, sprite(DataUtil::getLocalizedImagePath("images/town_detail_cell_badge_get")), {29, 123});
    return cell;
}

} // namespace bramfin
