/*
 * Fills a tall window with a scrolling page of notes on backups. The page is built first, from its
 * last section up to its first, and the height that results then sets the size of the scrolled
 * content and the offset at which it opens.
 */
#include "game/account/backup/BackupCautionPopup.h"

#include "engine/widgets/ScrollView.h"
#include "game/account/AccountLayout.h"

namespace bramfin {
namespace {

using rill::extension::ScrollView;

constexpr Size kViewSize{592, 696};

/// Stacks the sections from the bottom up, as their heights depend on the language. Gives the height of all.
float addSections(Node* page, const std::string& notesTitle) {
    float top = 0;
    // Puts an element's bottom edge a gap above all that is stacked so far. Notes 200 high start
    // at 70 and raise the top to 270, so the headline over them starts at 310.
    const auto stack = [&](float gap, Node* element) {
        place(page, element, {kViewSize.width / 2, top + gap}, anchor::kBottom);
        top += gap + element->getContentSize().height;
    };
    Label* notes = leftAligned(bodyLabel(text("backup_caution_body_2"), 22));
    notes->setDimensions(426, 0);
    // The width is fixed and the height follows the text. This has to be settled before stacking,
    // which reads the height.
    notes->setOverflow(Label::Overflow::ResizeHeight);

    stack(70, notes);
    stack(40, account::headline(notesTitle));
    stack(70, bodyLabel(text("backup_caution_body_1"), 24));
    stack(40, account::headline(text("backup_caution_headline_1", "データ引き継ぎについて")));
    return top + 30;
}

} // namespace

bool BackupCautionPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    const std::string title = text("backup_caution_headline_2", "注意事項");
    Node* window = addWindow(account::kTallWindowSize, skin::kPopup, account::kTallWindowPosition);
    place(window, bodyLabel(title, 32), {301, 770});

    auto* view = place(window, ScrollView::create(kViewSize), {5, 20});
    view->setDirection(ScrollView::Direction::VERTICAL);
    const float height = addSections(view->getContainer(), title);
    view->setContentSize({kViewSize.width, height});
    // Opens the page at its top, as offsets count from the bottom: a page 1000 high gets 696 -
    // 1000 = -304.
    view->setContentOffset({0, kViewSize.height - height});

    place(window, closeButton(), account::kCloseButtonPosition);
    return true;
}

} // namespace bramfin
