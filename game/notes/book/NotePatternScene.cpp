#include "game/notes/book/NotePatternScene.h"

#include "engine/director/Director.h"
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/note/NoteManager.h"
#include "game/data/note/PatternHistory.h"
#include "game/data/player/NewFlagManager.h"
#include "game/notes/book/NoteDetailPopups.h"
#include "game/notes/book/PatternGroup.h"
#include "game/notes/book/Sheet.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Layout.h"
#include "game/ui/controls/Badges.h"
#include "game/ui/gauges/CommonStatusHeader.h"
#include "game/ui/share/ShareTextManager.h"

namespace bramfin {
namespace {

/// The centres of the cells of a line of three.
constexpr float kColumns[] = {123, 320, 517};
constexpr std::string_view kNewIconName = "newIcon";

void addGroup(Sheet* sheet, const PatternGroup& group) {
    constexpr float kLineHeight = 295;
    const std::string name = group.isFound() ? group.name : text("note_pattern_scene_groupe_not_found_yet", "???");
    Sprite* headline = sprite("images/town_detail_collection_pattern_headline.png");
    place(headline, fit(bodyLabel(name, 24), 520), {30, 23}, anchor::kLeft);
    place(sheet->addStrip(81), headline, {320, 69}, anchor::kTop);

    Node* line = nullptr;
    for (std::size_t i = 0; i < group.patterns.size(); ++i) {
        const std::size_t column = i % std::size(kColumns);
        if (column == 0)
            line = sheet->addStrip(kLineHeight);
        place(line, NotePatternCell::create(group.patterns[i], sheet), {kColumns[column], kLineHeight - 4},
              anchor::kTop);
    }
}

} // namespace

bool NotePatternCell::init(const FishingManager::PatternData& pattern, rill::extension::ScrollView* scrollView) {
    scrollView_ = scrollView;
    const char* card = "images/town_detail_collection_pattern_cell_lock.png";
    std::string name = text("note_pattern_cell_pattern_not_found_yet", "???");
    if (pattern.id == PatternHistory::kDefaultPatternId || PatternHistory().getCount(pattern.id) > 0) {
        card = "images/town_detail_collection_pattern_cell.png";
        name = pattern.name;
        found_ = true;
    }
    if (!initWithFile(card))
        return false;
    pattern_ = pattern;

    if (found_)
        place(this, sprite(format("images/illust_bramfin_s_%d.png", pattern.id)), {89, 101});
    place(this, sprite("images/town_detail_collection_pattern_cell_percent.png"), {35, 187});
    Label* number =
        bodyLabel(format(text("note_pattern_cell_pattern_id", "No.%d"), pattern.noteId), 18, palette::kWhite);
    number->setAdditionalKerning(-0.9f);
    // Shrunk to the plate and to the cell's width: translations vary in length.
    place(this, fit(number, 62), {37, 187});
    Label* nameLabel = bodyLabel(name, 22);
    nameLabel->setLineSpacing(-3);
    place(this, fit(nameLabel, 188), {89, -12}, anchor::kTop);
    if (NewFlagManager::getInstance()->getNotePatternItemFlag(pattern.id))
        place(this, NewIcon::create(26, true), {157, 198})->setName(kNewIconName);
    return true;
}

void NotePatternCell::onTouchEnded(rill::Touch* touch, rill::Event* event) {
    const Vec2 point = scrollView_->getParent()->convertTouchToNodeSpace(touch);
    if (scrollView_->getBoundingBox().containsPoint(point) && isPressed() && found_) {
        SoundManager::playSelectSE();
        NewFlagManager::getInstance()->clearNotePatternItemFlag(pattern_.id);
        if (Node* icon = getChildByName(kNewIconName))
            icon->removeFromParent();
        NotePatternDetailPopup::create(pattern_)->open();
    }
    TouchableSprite::onTouchEnded(touch, event);
}

NotePatternScene::NotePatternScene()
    : visibleSize_(rill::Director::getInstance()->getVisibleSize()),
      visibleOrigin_(rill::Director::getInstance()->getVisibleOrigin()),
      centerPoint_(visibleOrigin_ + Vec2(visibleSize_.width, visibleSize_.height) / 2) {}

bool NotePatternScene::init() {
    if (!TownDetailSceneBase::init())
        return false;
    const NoteManager* notes = NoteManager::create();
    setHeader("images/town_detail_collection_pattern_title_icon.png", text("note_pattern_scene_title", "もよう"),
              text("note_pattern_scene_desc", "しられざる トロップの\nもようを 発見しよう"),
              format(text("note_pattern_desc_small", "発見率: %d%%"), notes->getPatternCompletePercent()), true);
    getStatusHeader()->setShareText(replaceTag(ShareTextManager::getInstance()->getCollectionPatternTopText(),
                                               "found_pattern_num", notes->getFoundPatternCount()));

    std::vector<FishingManager::PatternData> patterns = FishingManager::create()->getAllPatterns();
    const int rodId = FishingManager::create()->getRods().id;
    for (FishingManager::PatternData& pattern : patterns)
        pattern.catchable = rodId >= pattern.unlockRodId;
    scrollView_ = Sheet::create(kNoteArea.size);
    container_ = scrollView_->getContainer();
    for (const PatternGroup& group : PatternGroup::sort(patterns))
        addGroup(scrollView_, group);
    place(this, scrollView_, {centerPoint_.x - kNoteArea.size.width / 2, kNoteArea.getMinY()});
    return true;
}

} // namespace bramfin
