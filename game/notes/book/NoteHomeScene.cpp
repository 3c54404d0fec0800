/*
 * Builds the entry page of the notebook: a header, a plate with the overall completion, and four
 * buttons that each carry the createScene function of the page they stand for. The three
 * collections go through addCollection, which adds a percentage to the button; the status of the
 * current fish has none and goes straight to addCounter. The percentages come from NoteManager
 * during init and become plain labels, so they show the state at the time the page was built.
 */
#include "game/notes/book/NoteHomeScene.h"

#include "engine/director/Director.h"
#include "game/base/LanguageUtils.h"
#include "game/base/Text.h"
#include "game/data/note/NoteManager.h"
#include "game/data/player/NewFlagManager.h"
#include "game/notes/book/NoteBramfinStatusScene.h"
#include "game/notes/book/NotePatternScene.h"
#include "game/notes/book/NoteTableScenes.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/MenuEx.h"
#include "game/ui/controls/MenuItemFile.h"

namespace bramfin {
namespace {

constexpr std::string_view kButton = "images/town_top_collection_btn.png";

// French and German put a space before the percent sign: 45 becomes "45 %" there and "45%" in the
// other languages. The doubled sign in the format prints a single one.
Label* percentLabel(int percent, float size, float kerning) {
    const Language language = LanguageUtils::getLanguageType();
    const bool spaced = language == Language::French || language == Language::German;
    Label* label = bodyLabel(format(spaced ? "%d %%" : "%d%%", percent), size, palette::kWhite);
    label->setAdditionalKerning(kerning);
    return label;
}

} // namespace

// centerPoint_ is worked out from the two members before it. Members are initialised in the order
// of their declaration in the class, so it has to stay declared after both of them. A visible size
// of 640 by 1136 with its origin at (0, 0) gives (320, 568).
NoteHomeScene::NoteHomeScene()
    : visibleSize_(rill::Director::getInstance()->getVisibleSize()),
      visibleOrigin_(rill::Director::getInstance()->getVisibleOrigin()),
      centerPoint_(visibleOrigin_ + Vec2(visibleSize_.width / 2, visibleSize_.height / 2)) {}

bool NoteHomeScene::init() {
    if (!TownChildScene::init())
        return false;
    LabelUtil::addOutlineBehind(
        setHeader("images/town_top_collection_background.png", "images/town_top_collection_title_icon.png",
                  text("note_home_scene_title", "資料室"),
                  text("note_home_scene_desc", "きみとトロップのかつやくを\nここで ふりかえられるよ")));
    const NoteManager* notes = NoteManager::create();

    Sprite* plate = place(this, sprite("images/town_top_collection_bg_complete.png"), {637, 934});
    constexpr Color3B kOutline{141, 73, 15};
    Label* caption = outlinedLabel(text("note_home_scene_all_per", "コンプリート"), 20, kOutline, 4);
    caption->setAdditionalKerning(-1);
    LabelUtil::addOutlineBehind(place(plate, caption, {65, 66}));
    place(plate, percentLabel(notes->getTotalCompletePercent(), 30, -1.5f), {64, 33});
    setMenu(place(this, MenuEx::create(), {0, 0}));

    // The four buttons form a grid of two by two, with columns at 286 and 566 and rows at 573 and
    // 308, thus 280 apart across and 265 down.
    addCollection({kButton, "images/town_top_collection_btn_icon_champion.png",
                   text("note_home_scene_league", "優勝記録"), newflag::kNoteLeague, NoteLeagueScene::createScene},
                  {286, 573}, notes->getLeagueCompletePercent());
    addCollection({kButton, "images/town_top_collection_btn_icon_pattern.png",
                   text("note_home_scene_pattern", "もよう図鑑"), newflag::kNotePattern, NotePatternScene::createScene},
                  {566, 573}, notes->getPatternCompletePercent());
    addCollection({kButton, "images/town_top_collection_btn_icon_event.png",
                   text("note_home_scene_event", "イベント図鑑"), newflag::kNoteEvent, NoteEventScene::createScene},
                  {286, 308}, notes->getEventCompletePercent());
    addCounter({kButton, "images/town_top_collection_btn_icon_status.png", text("note_home_scene_status", "ステータス"),
                "", NoteBramfinStatusScene::createScene},
               {566, 308});
    return true;
}

// The percentage's plate and label become children of the button that addCounter returns, so their
// positions are counted within the button and need no change when it is moved.
void NoteHomeScene::addCollection(const Counter& counter, Vec2 position, int percent) {
    Node* button = addCounter(counter, position);
    place(button, sprite("images/town_top_collection_btn_percent.png"), {45, 161});
    place(button, percentLabel(percent, 24, -1.2f), {47, 162});
}

} // namespace bramfin
