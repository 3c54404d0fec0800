/*
 * Shows the current fish on one page: its picture in a tank, then a section on what it is and one
 * on what it has done. init reads the figures from the single B instance and turns them into
 * finished strings, which addSection lays out as rows of caption and value. The strings are made
 * once, so the page keeps the figures of the moment it was built.
 */
#include "game/notes/book/NoteBramfinStatusScene.h"

#include "game/base/NumberUtil.h"
#include "game/base/Text.h"
#include "game/characters/BramfinBase.h"
#include "game/data/fish/B.h"
#include "game/data/fishing/FishingManager.h"
#include "game/data/player/BonusManager.h"
#include "game/notes/book/Sheet.h"

namespace bramfin {
namespace {

constexpr float kMiddle = 320;

// Both strings are ready to be shown: signs, units and percent marks are already in the value, as
// addSection only sizes and places them.
struct Fact {
    std::string caption;
    std::string value;
};

void addSection(Sheet* sheet, std::string_view title, std::initializer_list<Fact> facts) {
    Sprite* headline = sheet->addLine(sprite("images/town_detail_collection_pattern_headline.png"), kMiddle, 6);
    place(headline, fit(bodyLabel(title, 24), 520), {30, 23}, anchor::kLeft);
    for (const Fact& fact : facts) {
        Node* row = sheet->addStrip(54);
        // The caption grows to the right from 62 and the value to the left from 578. At their
        // widest, 190 and 320, they end at 252 and 258, so they cannot run into each other; a
        // change to one limit has to keep this gap.
        place(row, fit(bodyLabel(fact.caption, 22), 190), {62, 28}, anchor::kLeft);
        place(row, fit(bodyLabel(fact.value, 26), {320, 50}), {578, 28}, anchor::kRight);
        place(row, sprite("images/fishing_patternlist_line.png"), {kMiddle, 0});
    }
    sheet->addStrip(28);
}

/// A young fish has not shown its pattern yet, only the group.
std::string patternName(const B& fish) {
    // Every growth type but Normal takes the branch of the group, so a newly added type would show
    // the group's name too.
    return fish.getGrowthType() == GrowthType::Normal
               ? FishingManager::create()->getPatternData(fish.getPatternId()).name
               : fish.getPatternGroupName();
}

// A bonus type without a name counts as no talent and gives a dash. Otherwise the sign comes from
// upOrDown and not from the number: 5 gives "+5%" or "-5%" after the name. The number is thus
// expected without a sign of its own, since -5 would print two.
std::string talent(const B& fish) {
    const BonusTypeRecord bonus = BonusManager::getInstance()->getBonusType(fish.getIndivisualBonusType());
    return bonus.name.empty()
               ? "-"
               : format("%s %s%d%%", bonus.name, bonus.upOrDown ? "+" : "-", fish.getIndivisualBonusNum());
}

} // namespace

bool NoteBramfinStatusScene::init() {
    if (!TownDetailSceneBase::init())
        return false;
    B& fish = *B::getInstance();
    setHeader("images/town_detail_collection_status_title_icon.png", text("note_home_scene_status", "ステータス"),
              text("note_bramfin_status_desc", "いま そだてている トロップの\nきろくを 見れるよ"),
              fish.getNameWithGenderMark());

    Sheet* sheet = place(this, Sheet::create(kNoteArea.size), kNoteArea.origin);
    sheet->addStrip(12);
    Sprite* tank = sheet->addLine(sprite("images/town_detail_collection_status_tank.png"), kMiddle, 18);
    BramfinBase* swimmer = placeCentered(tank, BramfinBase::createCurrent());
    swimmer->setScale(0.7f);

    // The level is written against its limit, as in "12 / 40". The plus of the last row is part of
    // the format, so a bonus of 0 reads "+0%".
    addSection(sheet, text("note_bramfin_status_profile", "プロフィール"),
               {{text("note_bramfin_status_generation", "世代"), NumberUtil::formatNumber(fish.getGeneration())},
                {text("note_bramfin_status_level", "レベル"), format("%d / %d", fish.getLevel(), fish.getMaxLevel())},
                {text("note_bramfin_status_power", "ヴィムパワー"), NumberUtil::formatLongLong(fish.getPower())},
                {text("note_bramfin_status_pattern", "もよう"), patternName(fish)},
                {text("note_bramfin_status_talent", "個体ボーナス"), talent(fish)},
                {text("note_bramfin_status_spirit", "いけすボーナス"), format("+%d%%", fish.getIkesuBonus())}});
    addSection(
        sheet, text("note_bramfin_status_career", "これまでの きろく"),
        {{text("note_bramfin_status_high_score", "さいこう記録"), NumberUtil::formatMeters(fish.getHighScore())},
         {text("note_bramfin_status_wins", "かった回数"), NumberUtil::formatNumber(fish.getWinCount())},
         {text("note_bramfin_status_meals", "たべた回数"), NumberUtil::formatNumber(fish.getEatCount())},
         {text("note_bramfin_status_trainings", "とっくん回数"), NumberUtil::formatNumber(fish.getTrainingCount())},
         {text("note_bramfin_status_events", "イベント回数"), NumberUtil::formatNumber(fish.getEventCount())}});
    return true;
}

} // namespace bramfin
