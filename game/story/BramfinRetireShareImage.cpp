/*
 * Composes the retirement picture on a fixed background: a companion, the name, the medal and the
 * scores. init loads the background first and stops if that fails, then runs four add methods that
 * don't depend on one another's results. Each reads its values from B::getInstance() while the
 * picture is being built, and none are kept in fields.
 */
#include "game/story/BramfinRetireShareImage.h"

#include "game/base/LanguageUtils.h"
#include "game/data/career/GenerationRules.h"
#include "game/data/fish/B.h"
#include "game/story/RandomEventRetireShareImages.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/Layout.h"

namespace bramfin {

bool BramfinRetireShareImage::init() {
    if (!initWithFile("images/share_retire_bg.png"))
        return false;
    const bool isFrench = LanguageUtils::getLanguageType() == Language::French;
    place(this, sprite(isFrench ? "images/share_retire_copyright_fr.png" : "images/share_retire_copyright.png"),
          {615, 16});
    addCompanion();
    addName();
    addMedal();
    addScore();
    return true;
}

void BramfinRetireShareImage::addCompanion() {
    const B* fish = B::getInstance();
    // Staying in the pond is tested first, so it wins even when getIsDrakkow() is 1. The hero
    // picture is left for fish that neither stay nor are a Drakkow.
    if (career::staysInPond(fish->getRetirementType())) {
        // makeStillFish removes the figure's own shadow, so a drawn one is placed here, ahead of
        // the fish.
        place(this, sprite("images/share_retire_shadow_bramfin.png"), {197, 67});
        place(this, makeStillFish(0.74f, -15), {182, 174});
    } else if (fish->getIsDrakkow() == 1) {
        place(this, sprite(getDrakkowPictureFile()), {194, 207});
    } else {
        place(this, sprite("images/share_retire_hero.png"), {200, 166});
    }
}

void BramfinRetireShareImage::addName() {
    B* fish = B::getInstance();
    const std::string generation = format(text("retirement_scene_title_1", "%d代目"), fish->getGeneration());
    LabelUtil::addOutlineBehind(place(this, outlinedLabel(generation, 23), {198, 442}));

    Sprite* gender =
        sprite(fish->getGender() == B::kMale ? "images/retire_icon_male.png" : "images/retire_icon_female.png");
    // A long name is narrowed, and the pair is centred on the width it is drawn at: twelve wide letters
    // ("WWWWWWWWWWWW") are 513 wide, eight Japanese ones 377, and either would run off the picture's left edge.
    Label* name = fit(outlinedLabel(fish->getName(), 46, palette::kBrown, 6), 320);
    // The content size leaves out the node's own scale, so the narrowing has to be multiplied in
    // to get the drawn width.
    const float nameWidth = name->getContentSize().width * name->getScaleX();
    const float iconWidth = gender->getContentSize().width;
    const float pairWidth = nameWidth + iconWidth + 10;
    // The pair is centred on x 199 with a gap of 10. With a name 320 wide and an icon 40 wide the
    // pair is 370: the icon's centre is at 364, the name's at 174, and the name ends at 334 where
    // the icon starts at 344.
    place(this, gender, {199 + pairWidth / 2 - iconWidth / 2, 385});
    LabelUtil::addOutlineBehind(place(this, name, {199 - pairWidth / 2 + nameWidth / 2, 385}));
}

void BramfinRetireShareImage::addMedal() {
    const int leagueId = B::getInstance()->getConauerLeagueId();
    const bool hasMedal = career::hasMedal();
    if (hasMedal) {
        place(this, outlinedLabel(text("retirement_score_sprite_medal", "ゲットしたメダル"), 20), {153, 313});
        for (const Vec2 position : {Vec2{268, 285}, Vec2{333, 285}, Vec2{272, 340}, Vec2{329, 340}})
            place(this, sprite("images/share_retire_flash.png"), position);
        // The league id goes into a file name only when there is a medal, so a career without one
        // asks for no medal picture.
        place(this, sprite(format("images/illust_league_medal_s_%d.png", leagueId)), {300, 312})->setScale(0.6f);
    }
    // The caption for the final score stands above the scores when there is a medal; without one
    // it moves left into the space that the medal leaves free.
    place(this, outlinedLabel(text("retirement_scene_title_2", "最終スコア"), 23),
          hasMedal ? Vec2{485, 462} : Vec2{200, 322});
}

void BramfinRetireShareImage::addScore() {
    const B* fish = B::getInstance();
    const auto addCaption = [this](const std::string& caption, Vec2 position) {
        // The left anchor keeps the captions lined up at their start, whatever the length of the
        // translation.
        place(this, bodyLabel(caption, 22), position, anchor::kLeft);
    };
    const auto addCount = [this](int count, float y) {
        Label* label = bodyLabel(std::to_string(count), 34);
        // The text is centred in a fixed box, so 7 and 1200 share the same middle at x 798.
        label->setDimensions(500, 100);
        label->setAlignment(rill::TextHAlignment::CENTER, rill::TextVAlignment::CENTER);
        place(this, label, {798, y});
    };

    addCaption(text("retirement_score_sprite_level", "レベル:"), {440, 406});
    place(this, bodyLabel(std::to_string(fish->getLevel()), 38), {567, 407});
    addCaption(text("retirement_score_sprite_vp", "VP:"), {648, 406});
    place(this, bodyLabel(fish->getPowerText(), 38), {772, 407});
    addCaption(text("retirement_score_sprite_eat", "たべものを食べた回数"), {440, 326});
    addCount(fish->getEatCount(), 329);
    addCaption(text("retirement_score_sprite_training", "とっくんした回数"), {440, 249});
    addCount(fish->getTrainingCount(), 252);
    addCaption(text("retirement_score_sprite_event", "イベントに出会った数"), {440, 185});
    addCount(fish->getEventCount(), 188);
    addCaption(text("retirement_score_sprite_win", "バトルで勝った数"), {440, 109});
    addCount(fish->getWinCount(), 113);
}

} // namespace bramfin
