#include "game/notes/book/NoteHomeScene.h"

#include "game/base/LanguageUtils.h"
#include "game/base/Text.h"
#include "game/data/note/NoteManager.h"
#include "game/data/player/NewFlagManager.h"
#include "game/notes/book/NoteBramfinStatusScene.h"
#include "game/notes/book/NotePatternScene.h"
#include "game/notes/book/NoteTableScenes.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/MenuItemFile.h"

namespace bramfin {
namespace {

constexpr std::string_view kButton = "images/town_top_collection_btn.png";

Label* percentLabel(int percent, float size, float kerning) {
    const Language language = LanguageUtils::getLanguageType();
    const bool spaced = language == Language::French || language == Language::German;
    Label* label = bodyLabel(format(spaced ? "%d %%" : "%d%%", percent), size, palette::kWhite);
    label->setAdditionalKerning(kerning);
    return label;
}

} // namespace

bool NoteHomeScene::init() {
    if (!TownChildScene::init())
        return false;
    LabelUtil::addOutlineBehind(
        setHeader("images/town_top_collection_background.png", "images/town_top_collection_title_icon.png",
                  text("note_home_scene_title", "資料室"),
                  text("note_home_scene_desc", "きみとトロップのかつやくを\nここで ふりかえられるよ")));

    Sprite* plate = place(this, sprite("images/town_top_collection_bg_complete.png"), {637, 934});
    constexpr Color3B kOutline{141, 73, 15};
    Label* caption = outlinedLabel(text("note_home_scene_all_per", "コンプリート"), 20, kOutline, 4);
    caption->setAdditionalKerning(-1);
    LabelUtil::addOutlineBehind(place(plate, fit(caption, 130), {65, 66}));
    place(plate, percentLabel(NoteManager::getTotalCompletePercent(), 30, -1.5f), {64, 33});

    addCollection({kButton, "images/town_top_collection_btn_icon_champion.png",
                   text("note_home_scene_league", "優勝記録"), newflag::kNoteLeague, NoteLeagueScene::createScene},
                  {286, 573}, NoteManager::getLeagueCompletePercent());
    addCollection({kButton, "images/town_top_collection_btn_icon_pattern.png",
                   text("note_home_scene_pattern", "もよう図鑑"), newflag::kNotePattern, NotePatternScene::createScene},
                  {566, 573}, NoteManager::getPatternCompletePercent());
    addCollection({kButton, "images/town_top_collection_btn_icon_event.png",
                   text("note_home_scene_event", "イベント図鑑"), newflag::kNoteEvent, NoteEventScene::createScene},
                  {286, 308}, NoteManager::getEventCompletePercent());
    addCounter({kButton, "images/town_top_collection_btn_icon_status.png", text("note_home_scene_status", "ステータス"),
                "", NoteBramfinStatusScene::createScene},
               {566, 308});
    return true;
}

void NoteHomeScene::addCollection(const Counter& counter, Vec2 position, int percent) {
    Node* button = addCounter(counter, position);
    place(button, sprite("images/town_top_collection_btn_percent.png"), {45, 161});
    place(button, fit(percentLabel(percent, 24, -1.2f), 76), {47, 162});
}

} // namespace bramfin
