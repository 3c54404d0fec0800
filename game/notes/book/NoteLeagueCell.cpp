/*
 * Draws the card of one league, and opens the page of its victory when the card is tapped. init
 * decides once, by comparing ids, whether the league is unlocked; this picks the plate, chooses
 * between the champion's photo and question marks, and lets onTapped act or not. leagueTitle
 * stands apart from the card and is used by the detail popup as well: it joins a league's symbol
 * and name into a single node.
 */
#include "game/notes/book/NoteLeagueCell.h"

#include "engine/renderer/Texture2D.h"
#include "engine/scene/Layer.h"
#include "game/base/Text.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/player/NewFlagManager.h"
#include "game/notes/book/NoteDetailPopups.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/controls/Badges.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/share/VictoryPhoto.h"

namespace bramfin {
namespace {

constexpr std::string_view kNewIconName = "newIcon";

} // namespace

bool NoteLeagueCell::init(const League* league, Node* clipNode) {
    league_ = league;
    clipNode_ = clipNode;
    // The current league itself is still locked: if its id is 4, the leagues 1 to 3 are unlocked
    // and 4 is not. This relies on ids rising in the order in which the leagues are played.
    unlocked_ = league->getId() < LeagueManager::getCurrentLeagueId();
    const char* plate = unlocked_ ? "images/town_detail_collection_victory_cell.png"
                                  : "images/town_detail_collection_victory_cell_lock.png";
    if (!initWithFile(plate))
        return false;

    const Vec2 underPlate{getContentSize().width / 2, -33};
    if (unlocked_) {
        place(this, createVictoryPhoto(), {137, 90});
        place(this, sprite("images/town_detail_collection_victory_cell_sash.png"), {45, 143});
        place(this, leagueTitle(*league, 0.52f, 22), underPlate);
    } else {
        Label* unknown = bodyLabel("???", 22);
        unknown->setAdditionalKerning(-1.1f);
        place(this, unknown, {126, -33});
    }
    if (NewFlagManager::getInstance()->getNoteLeagueItemFlag(league->getId()))
        place(this, NewIcon::create(26, true), {250, 176})->setName(kNewIconName);
    return true;
}

Sprite* NoteLeagueCell::createVictoryPhoto() const {
    // This is a local copy, so the pattern filled in below changes the picture and not the
    // league's record.
    LeagueVictoryRecord champion = league_->loadVictoryRecord();
    // A league without a record shows the plain fish.
    if (champion.patternId == 0)
        champion.patternId = 1;
    Sprite* photo = victoryPhoto(league_->getId(), champion, {253, 60});
    // The part kept is 370 by 220, which the scale of 0.6 below brings to 222 by 132 on the card.
    photo->setTextureRect({24, 10, 370, 220});
    // The first child of the photo is taken to be the fish, so anything placed on the photo before
    // it would be cut instead. Without children, or if the first is no Sprite, this is null, and
    // both the cut and the smoothing pass over it.
    auto* fish = photo->getChildren().empty() ? nullptr : dynamic_cast<Sprite*>(photo->getChildren().front());
    if (fish)
        fish->setTextureRect({0, 0, 160, 122});
    // The photo is drawn at a reduced scale, and so smoothed.
    for (Sprite* picture : {photo, fish}) {
        if (picture && picture->getTexture())
            picture->getTexture()->setAntiAliasTexParameters();
    }
    photo->setScale(0.6f);
    return photo;
}

void NoteLeagueCell::onTouchEnded(rill::Touch* touch, rill::Event* event) {
    // The box is in the coordinates of the clip node's parent, hence the conversion through the
    // parent. Without a clip node every place counts as inside.
    const bool inClip =
        !clipNode_ || clipNode_->getBoundingBox().containsPoint(clipNode_->getParent()->convertTouchToNodeSpace(touch));
    if (inClip && isPressed())
        onTapped();
    TouchableSprite::onTouchEnded(touch, event);
}

void NoteLeagueCell::onTapped() {
    // A locked card stays silent: no sound, no popup, and its NEW flag is left as it is.
    if (!unlocked_)
        return;
    SoundManager::playSelectSE();
    NewFlagManager::getInstance()->clearNoteLeagueItemFlag(league_->getId());
    if (Node* icon = getChildByName(kNewIconName))
        icon->removeFromParent();
    if (auto* popup = NodeLeagueDetailPopup::create(league_)) {
        addToPopupLayer(popup);
        popup->showAnimation();
    }
}

// A maxNameWidth of 0 or less leaves the name at its own size, which is how the detail popup calls
// this.
Node* leagueTitle(const League& league, float symbolScale, float fontSize, float maxNameWidth) {
    Sprite* symbol = sprite(format("images/illust_league_symbol_xs_%d.png", league.getId()));
    symbol->setScale(symbolScale);
    if (symbol->getTexture())
        symbol->getTexture()->setAntiAliasTexParameters();
    Label* name = bodyLabel(league.getDisplayName(), fontSize);
    name->setAdditionalKerning(-1.1f);
    if (maxNameWidth > 0)
        fit(name, maxNameWidth);
    // The bounding box takes the symbol's scale into account, which the content size does not. A
    // symbol 100 wide at a scale of 0.7 takes up 70, so the name starts at 80.
    const Size symbolSize = symbol->getBoundingBox().size;
    const float nameX = symbolSize.width + 10;
    const float height = std::max(symbolSize.height, name->getContentSize().height);

    auto* line = rill::Layer::create();
    // A layer ignores its anchor point unless told otherwise. With this and the content size
    // below, the position given by the caller is the centre of symbol and name together.
    line->setIgnoreAnchorPointForPosition(false);
    line->setAnchorPoint(anchor::kCenter);
    line->setContentSize({nameX + name->getContentSize().width, height});
    place(line, symbol, {0, height / 2}, anchor::kLeft);
    place(line, name, {nameX, height / 2}, anchor::kLeft);
    return line;
}

} // namespace bramfin
