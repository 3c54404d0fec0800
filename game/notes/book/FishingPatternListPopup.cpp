/*
 * Builds a popup that lists the pattern groups in which something can be caught at present, with a
 * picture, a name and rarity stars for each. init gets the fishable patterns, has them sorted into
 * groups, and drops the groups left empty once it has counted them all. The three add functions
 * then fill one Sheet in turn, so the order of their calls is the order of the page.
 */
#include "game/notes/book/FishingPatternListPopup.h"

#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/notes/book/PatternGroup.h"
#include "game/notes/book/Sheet.h"

namespace bramfin {
namespace {

constexpr float kMiddle = 296;

// The bar comes back without a parent, its words already on it; the caller has to add it to the
// sheet or to another node.
Sprite* headline(std::string_view file, std::string_view words, Vec2 position, Vec2 anchorPoint = anchor::kCenter) {
    Sprite* bar = sprite(file);
    place(bar, bodyLabel(words, 24), position, anchorPoint);
    return bar;
}

void addIntroduction(Sheet* sheet, std::size_t groupCount, std::size_t catchableCount) {
    constexpr Color3B kOrange{235, 115, 61};
    std::string counts =
        text("fishin_pattern_list_popup_desc",
             "つりぼりのトロップの\nもようグループは、全部で[[num_1]]種類！\n今は、この[[num_2]]種類がつれるよ。");
    // The numbers are filled in by tag name and not by position, so a translation may use them in
    // either order.
    counts = replaceTag(counts, "num_1", std::to_string(groupCount));
    counts = replaceTag(counts, "num_2", std::to_string(catchableCount));
    const std::string remark = text("fishin_pattern_list_popup_desc2", "※ストーリー目標の達成度に応じます");
    sheet->addStrip(12);
    sheet->addLine(bodyLabel(counts, 26), kMiddle, 46);
    sheet->addLine(bodyLabel(remark, 22, kOrange), kMiddle, 40);
}

void addGroups(Sheet* sheet, const std::vector<PatternGroup>& groups) {
    constexpr float kStarSpacing = 30;
    Sprite* names = headline("images/fishing_patternlist_headline_pattern.png",
                             text("fishin_pattern_list_popup_group", "もようグループ"), {160, 20});
    Sprite* rarities = headline("images/fishing_patternlist_headline_rarity.png",
                                text("fishin_pattern_list_popup_rarity", "めずらしさ"), {90, 20});
    sheet->addLine(names, 201, 4);
    // The second headline joins the parent of the first at the same height, so that both stand on
    // one line. It has to come after addLine, which gives the first its parent and its position.
    place(names->getParent(), rarities, {466, names->getPositionY()});

    for (const PatternGroup& group : groups) {
        Node* row = sheet->addStrip(100);
        // A group that has not been found yet gets picture 0 in place of its own, but its name and
        // stars are shown all the same.
        place(row, sprite(format("images/illust_bramfin_patternlist_%d.png", group.isFound() ? group.id : 0)),
              {83, 51});
        place(row, bodyLabel(group.name, 26), {141, 51}, anchor::kLeft);
        // The stars are the rarity that the master gives the group, which a catch of it shows too. A rule by the
        // group's id (1 and 2 common, 99 rare) does not fit this master: its group 3 is caught as common, 7 and 8 as
        // rare, and the list would contradict the catch.
        const float firstStarX = 466 - kStarSpacing * static_cast<float>(group.rarity - 1) / 2;
        // The row of stars is centred on 466, the x of the rarity headline. With a rarity of 3 the
        // first star stands at 466 - 30 * 2 / 2 = 436, and the others at 466 and 496. A rarity of
        // 0 draws none.
        for (int star = 0; star < group.rarity; ++star)
            place(row, sprite("images/fishing_patternlist_icon_rarity.png"), {firstStarX + kStarSpacing * star, 52});
        place(row, sprite("images/fishing_patternlist_line.png"), {kMiddle, 0});
    }
    sheet->addStrip(46);
}

void addCautions(Sheet* sheet) {
    const std::string cautions[] = {
        text("fishin_pattern_list_popup_caution_desc1", "※いずれのトロップも1%以上の\n確率でつれるよ"),
        text("fishin_pattern_list_popup_caution_desc2",
             "※トロップのサイズが「大きめ」になったとき\nもようが分岐することがあるよ"),
        text("fishin_pattern_list_popup_caution_desc3",
             "※すでにつったトロップと同じもようの\nトロップがつれることがあるよ")};
    sheet->addLine(headline("images/fishing_patternlist_headline_note.png",
                            text("fishin_pattern_list_popup_caution_title", "ほそく"), {27, 20}, anchor::kLeft),
                   kMiddle, 34);
    for (const std::string& caution : cautions)
        sheet->addLine(leftAligned(bodyLabel(caution, 22)), 68, 34, anchor::kLeft);
    sheet->addStrip(74);
}

} // namespace

bool FishingPatternListPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    Node* window = addWindow({602, 808}, skin::kPopup, {426, 578});
    place(window, bodyLabel(text("fishin_pattern_list_popup_title", "つれるもよう一覧"), 32), {302, 770});
    place(window, closeButton(), {301, -58});

    std::vector<PatternGroup> groups = PatternGroup::sort(FishingManager::create()->getFishablePatterns());
    // Has to be counted before the empty groups are erased, as the introduction tells both
    // figures: with 8 groups of which 3 have no patterns, it says 8 in all and 5 to catch now.
    const std::size_t groupCount = groups.size();
    std::erase_if(groups, [](const PatternGroup& group) { return group.patterns.empty(); });

    Sheet* sheet = place(window, Sheet::create({592, 696}), {5, 20});
    container_ = sheet->getContainer();
    addIntroduction(sheet, groupCount, groups.size());
    addGroups(sheet, groups);
    addCautions(sheet);
    return true;
}

} // namespace bramfin
