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
#include "game/ui/gauges/CommonStatusHeader.h"
#include "game/ui/share/ShareTextManager.h"

namespace bramfin {
namespace {

void addGroup(Sheet* sheet, const PatternGroup& group) {
    constexpr float kLineHeight = 295;
    const std::string name = group.isFound() ? group.name : text("note_pattern_scene_groupe_not_found_yet", "???");
    Sprite* headline = sprite("images/town_detail_collection_pattern_headline.png");
    place(headline, fit(bodyLabel(name, 24), 520), {30, 23}, anchor::kLeft);
    place(sheet->addStrip(81), headline, {320, 69}, anchor::kTop);

    Node* line = nullptr;
    for (std::size_t i = 0; i < group.patterns.size(); ++i) {
        const std::size_t column = i % std::size(NoteCard::kColumns);
        if (column == 0)
            line = sheet->addStrip(kLineHeight);
        place(line, NotePatternCell::create(group.patterns[i], sheet), {NoteCard::kColumns[column], kLineHeight - 4},
              anchor::kTop);
    }
}

} // namespace

bool NotePatternCell::init(const FishingManager::PatternData& pattern, rill::extension::ScrollView* view) {
    pattern_ = pattern;
    found_ = pattern.id == PatternHistory::kDefaultPatternId || PatternHistory().getCount(pattern.id) > 0;
    const char* card = found_ ? "images/town_detail_collection_pattern_cell.png"
                              : "images/town_detail_collection_pattern_cell_lock.png";
    if (!initCard(card, view, newflag::kNotePatternItem(pattern.id)))
        return false;

    if (found_)
        place(this, sprite(format("images/illust_bramfin_s_%d.png", pattern.id)), {89, 101});
    addNumber("images/town_detail_collection_pattern_cell_percent.png",
              format(text("note_pattern_cell_pattern_id", "No.%d"), pattern.noteId));
    Label* name = bodyLabel(found_ ? pattern.name : text("note_pattern_cell_pattern_not_found_yet", "???"), 22);
    name->setLineSpacing(-3);
    place(this, fit(name, 188), {89, -12}, anchor::kTop);
    addNewIcon({157, 198});
    return true;
}

void NotePatternCell::onTouchEnded(rill::Touch* touch, rill::Event* event) {
    if (isPressed() && isInView(touch) && found_)
        openDetail(NotePatternDetailPopup::create(pattern_));
    NoteCard::onTouchEnded(touch, event);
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
