/*
 * Shows the settings as one scrolling list with two headed sections. The section builders only
 * make the rows and their tap actions; makeList() then sets the positions and the scrolling height
 * from the number of rows, so a row can be added or left out without touching the layout. The rows
 * open other popups, routes or pages on top of this one.
 */
#include "game/app/settings/SettingPopup.h"

#include "game/app/settings/PushSettingPopup.h"
#include "game/app/web/TermsLayer.h"
#include "game/app/web/WebviewBaseScene.h"
#include "game/base/Text.h"
#include "game/data/system/SystemData.h"
#include "game/services/web/VersionManager.h"
#include "game/services/web/WebAddress.h"
#include "game/ui/Router.h"
#include "game/ui/controls/ScrollViewEx.h"
#include "game/ui/popups/SoundSettingPopup.h"

namespace bramfin {
namespace {

using Page = WebviewBaseScene;

constexpr std::string_view kCell = "images/home_menu_setting_cell.png";

} // namespace

bool SettingPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    Node* window = addWindow({602, 808}, skin::kPopup, {426, 578});
    place(window, bodyLabel(text("menu_popup_setting", "設定"), 32), {301, 770});
    place(window, bodyLabel(text("setting_popup_desc", "いろんな設定ができるよ"), 26), {301, 691});
    // The list is 592 wide in a window of 602, which leaves 5 on either side.
    place(window, makeList({makeUpperView(), makeBottomView()}), {5, 20});
    place(window, closeButton(), {301, -64});
    return true;
}

SettingPopup::Section SettingPopup::makeUpperView() {
    Section section{text("setting_popup_headline_system", "システム")};
    section.rows = {
        makeIconButton(text("settings_backup", "データバックアップ"), "images/home_menu_setting_icon_backup.png",
                       [] { router::openBackup(); }),
        makeIconButton(text("system_settings_sound_title", "サウンド"), "images/home_menu_setting_icon_sound.png",
                       [] { SoundSettingPopup::create()->open(); }),
    };
    // In this mode the reminder switch cannot be reached from here, because its row is not made at
    // all.
    if (!SystemData().isCoppaModeOn())
        section.rows.push_back(makeIconButton(text("system_settings_notification_push", "PUSH通知"),
                                              "images/home_menu_setting_icon_push.png",
                                              [] { PushSettingPopup::create()->open(); }));
    systemRowCount_ = static_cast<int>(section.rows.size());
    return section;
}

SettingPopup::Section SettingPopup::makeBottomView() {
    Section section{text("setting_popup_headline_other", "その他")};
    // The licence and credit pages are named by relative paths under html/, while the help and
    // notice addresses are asked for at the moment of the tap.
    section.rows = {
        makeTextButton(text("settings_help", "遊び方"), [] { Page::push(WebAddress::getHelpPageUrl()); }),
        makeTextButton(text("settings_commerse", "日本の法令に基づく表記"),
                       [] { Page::push(WebAddress::getCommerceNoticeUrl()); }),
        makeTextButton(text("settings_license", "ライセンス"), [] { Page::push("html/license/license.html", true); }),
        makeTextButton(text("settings_credit", "クレジット"), [] { Page::push("html/credit/index.html", true, true); }),
        makeTextButton(text("settings_terms", "利用規約/プライバシーポリシー"), [this] { tappedTerms(); }),
        makeTextButton(text("settings_support", "サポート"), [] { router::openSupport(); }),
        makeTextButton(text("setting_item_support", "サポートからのお知らせ"), [] { router::checkSupportGifts(); }),
    };
    return section;
}

MyMenuItem* SettingPopup::makeIconButton(std::string_view label, std::string_view icon, const OnTap& onTap) {
    // The popup stays open under what a row opens, so the same row has to work again afterwards.
    auto* row = repeatable(MenuItemFile::create(kCell, onTap));
    place(row, bodyLabel(label, 28), {98, 41}, anchor::kLeft);
    place(row, sprite(icon), {42, 41});
    return row;
}

MyMenuItem* SettingPopup::makeTextButton(std::string_view label, const OnTap& onTap) {
    auto* row = repeatable(MenuItemFile::create(kCell, onTap));
    place(row, bodyLabel(label, 28), {257, 41});
    return row;
}

// Walks down the sheet with y, which is negative throughout. With 3 and 7 rows, the first headline
// hangs from -20, the first row is centred at -131, the second headline hangs from -426 and y ends
// at -1240. That gives a height of 1210, or 1108 when the push row is left out.
Node* SettingPopup::makeList(const std::vector<Section>& sections) {
    constexpr Size kView{592, 640};
    constexpr float kMiddle = kView.width / 2;
    constexpr float kMargin = 20;
    constexpr float kHeadlineRoom = 70;
    constexpr float kRowHeight = 82;
    constexpr float kRowGap = 20;
    constexpr float kSectionGap = 50;

    // The rows hang downwards from the sheet's origin, which goes to the top once the height is known.
    auto* list = ScrollViewEx::create(kView);
    Node* sheet = container_ = place(list, Node::create(), {});
    auto* menu = place(sheet, MenuEx::createWithArray({}), {});
    menu_ = menu;
    float y = -kMargin;
    for (const Section& section : sections) {
        Sprite* headline = place(sheet, sprite("images/home_menu_setting_headline.png"), {kMiddle, y}, anchor::kTop);
        place(headline, bodyLabel(section.headline, 24), {28, 20}, anchor::kLeft);
        y -= kHeadlineRoom;
        for (MyMenuItem* row : section.rows) {
            place(menu, row, {kMiddle, y - kRowHeight / 2});
            y -= kRowHeight + kRowGap;
        }
        // The last row has already added its gap of 20, so 30 more makes the 50 between sections.
        y -= kSectionGap - kRowGap;
    }
    // The loop ends one section gap below the last row. That gap is taken back and the bottom
    // margin put in its place: 20 - 50 + 1240 = 1210.
    const float height = kMargin - kSectionGap - y;
    // Lifts the whole sheet so that its rows lie between 0 and the height. With 1210, the first
    // row moves from -131 to 1079.
    sheet->setPositionY(height);

    // The sheet can be far taller than the 640 that show, so the menu gets the view as its touch
    // area.
    menu->touchAreaNode = list;
    list->setMenu(menu);
    list->setDirection(ScrollViewEx::Direction::VERTICAL);
    list->setContentSize({kView.width, height});
    // Must follow the content size, on which the smallest offset depends. It makes the list open
    // at its top.
    list->setContentOffset(list->minContainerOffset());
    return list;
}

void SettingPopup::tappedTerms() {
    // The address is asked for inside the callback, not at the tap, because it has to wait until
    // the terms version is known.
    whenTermsVersionIsKnown(this, [] { Page::push(VersionManager::getInstance()->getTermsPageUrl()); });
}

} // namespace bramfin
