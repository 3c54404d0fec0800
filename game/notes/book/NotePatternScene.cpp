/*
 * Shows pattern cards under group headlines in a scrolling list, and opens the detail of a found
 * pattern when its card is tapped. The scene's init() makes the container and the scroll view
 * first, since layOutPatterns() fills the one and hands the other to each card. The content height
 * is known only after that, so the view is sized and scrolled last. Cards and headlines both ask
 * PatternHistory what has been found.
 */
#include "game/notes/book/NotePatternScene.h"

#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ScrollView.h"
#include "game/base/DataUtil.h"
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/note/NoteManager.h"
#include "game/data/note/PatternHistory.h"
#include "game/data/player/NewFlagManager.h"
#include "game/notes/book/NoteDetailPopups.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/Layout.h"
#include "game/ui/controls/Badges.h"
#include "game/ui/gauges/CommonStatusHeader.h"
#include "game/ui/share/ShareTextManager.h"

#include <algorithm>
#include <map>

namespace bramfin {
namespace {

constexpr std::string_view kNewIconName = "newIcon";

} // namespace

bool NotePatternCell::init(const FishingManager::PatternData& pattern, rill::extension::ScrollView* scrollView) {
    scrollView_ = scrollView;
    const char* card = "images/town_detail_collection_pattern_cell_lock.png";
    std::string name = text("note_pattern_cell_pattern_not_found_yet", "???");
    // The default pattern counts as found even with a count of 0 in the history. Card, name and
    // found_ are settled together here, because the card image is needed by initWithFile().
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
    // The number shown is noteId, while id names the illustration and keys the history and the new
    // flag, so the two must not be swapped.
    Label* number =
        bodyLabel(format(text("note_pattern_cell_pattern_id", "No.%d"), pattern.noteId), 18, palette::kWhite);
    number->setAdditionalKerning(-0.9f);
    place(this, number, {37, 187});
    Label* nameLabel = bodyLabel(name, 22);
    nameLabel->setLineSpacing(-3);
    // French, Italian and German need it: "Taches de rousseur" is 222 wide, "Turchese di fiume" 204, "Sommersprossen"
    // 195.
    place(this, fit(nameLabel, 188), {89, -12}, anchor::kTop);
    // The badge gets a name so that onTouchEnded() can find it again without keeping a pointer.
    if (NewFlagManager::getInstance()->getNotePatternItemFlag(pattern.id))
        place(this, NewIcon::create(26, true), {157, 198})->setName(kNewIconName);
    return true;
}

void NotePatternCell::onTouchEnded(rill::Touch* touch, rill::Event* event) {
    // getBoundingBox() is in the coordinates of the scroll view's parent, so the touch is
    // converted to that space. A card scrolled out of the window still lies in the container, and
    // this test keeps it from answering.
    const Vec2 point = scrollView_->getParent()->convertTouchToNodeSpace(touch);
    if (scrollView_->getBoundingBox().containsPoint(point) && isPressed() && found_) {
        SoundManager::playSelectSE();
        NewFlagManager::getInstance()->clearNotePatternItemFlag(pattern_.id);
        if (Node* icon = getChildByName(kNewIconName))
            icon->removeFromParent();
        NotePatternDetailPopup::create(pattern_)->open();
    }
    // The base class gets the lift in every case, but last, so that isPressed() is read above
    // before the base class handles it.
    TouchableSprite::onTouchEnded(touch, event);
}

// centerPoint_ is computed from the other two members, so they must stay declared ahead of it in
// the class.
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

    container_ = rill::Layer::create();
    scrollView_ = rill::extension::ScrollView::create(kNoteArea.size);
    layOutPatterns();
    scrollView_->setPosition(centerPoint_.x - kNoteArea.size.width / 2, kNoteArea.getMinY());
    scrollView_->setContainer(container_);
    // With a container 1500 high and a window of 600, the offset set below is 600 - 1500 = -900,
    // which brings the container's upper edge to the window's.
    scrollView_->setContentSize({kNoteArea.size.width, container_->getContentSize().height});
    scrollView_->setDirection(rill::extension::ScrollView::Direction::VERTICAL);
    // The top of the list shows first.
    scrollView_->setContentOffset({0, scrollView_->getViewSize().height - container_->getContentSize().height}, false);
    addChild(scrollView_);
    return true;
}

// The container is built from its lower edge upwards, so the groups are taken from the last.
void NotePatternScene::layOutPatterns() {
    // The loop below uses a literal 3 for row and column as well as the size of this array, so
    // both must change together.
    constexpr float kColumns[] = {123, 320, 517};
    constexpr float kLineHeight = 295;
    constexpr float kHeadlineHeight = 81;

    const FishingManager* fishing = FishingManager::create();
    const int rodId = fishing->getRods().id;
    std::vector<MasterRecord> groups = MasterRecord::load("bramfin_pattern_group.json");
    std::ranges::reverse(groups);
    std::map<int, std::vector<FishingManager::PatternData>> patternsOfGroup;
    for (const rill::ValueMap& row : DataUtil::loadMasterData("bramfin_pattern_data.json")) {
        FishingManager::PatternData pattern = fishing->parsePatternData(row);
        // A rod id equal to unlockRodId is enough: a pattern that needs 5 is catchable with 5 and
        // not with 4. The card passes this on to the detail popup with the pattern.
        pattern.catchable = rodId >= pattern.unlockRodId;
        patternsOfGroup[pattern.groupId].push_back(std::move(pattern));
    }

    const PatternHistory history;
    float h = 0;
    for (const MasterRecord& group : groups) {
        // A group without patterns gets an empty list here and takes up only its headline's 81.
        // Patterns whose group is not in the group file are not shown.
        const std::vector<FishingManager::PatternData>& patterns = patternsOfGroup[group.getInt("id")];
        // Rounds up: 7 patterns give (7 + 3 - 1) / 3 = 3 rows, so h grows by 3 * 295 + 81 = 966.
        // From then on h is the group's upper edge, and its headline and cards are measured down
        // from it.
        const auto rows = static_cast<float>((patterns.size() + std::size(kColumns) - 1) / std::size(kColumns));
        h += rows * kLineHeight + kHeadlineHeight;
        bool found = false;
        for (std::size_t k = 0; k < patterns.size(); ++k) {
            NotePatternCell* cell = NotePatternCell::create(patterns[k], scrollView_);
            if (!cell) // Its card could not be read: its place stays empty.
                continue;
            // Integer division gives the row: k = 4 is row 1, column 1, so its card sits 295 below
            // the first row. A card up to 291 high stays within its group's share of the height.
            const float y = h - 85 - cell->getContentSize().height / 2 - static_cast<float>(k / 3) * kLineHeight;
            place(container_, cell, {kColumns[k % 3], y});
            // One pattern in the history reveals the group's name. The default pattern has no
            // exception here, unlike in NotePatternCell::init().
            found = found || history.getCount(patterns[k].id) >= 1;
        }
        Sprite* headline = sprite("images/town_detail_collection_pattern_headline.png");
        place(container_, headline, {320, h - 12 - headline->getContentSize().height / 2});
        const std::string name = group.getString("name");
        const std::string shown = found ? text(name, name) : text("note_pattern_scene_groupe_not_found_yet", "???");
        place(headline, bodyLabel(shown, 24), {30, 23}, anchor::kLeft);
    }
    container_->setContentSize({kNoteArea.size.width, h});
}

} // namespace bramfin
