/*
 * Shows the pages of one tutorial type in a single window. The pages are fetched once in `init`;
 * `showPage` then throws away the sheet with the old page, its dots and its buttons, and builds
 * another. `index_` says which page is up, and the buttons and the back key move on from it.
 */
#include "game/ui/tutorial/TutorialPopup.h"

namespace bramfin {

namespace {
constexpr Size kWindowSize{600, 760};
constexpr float kMiddle = kWindowSize.width / 2;
} // namespace

bool TutorialPopup::init(TutorialPopupType type) {
    pages_ = getTutorialPages(type);
    // A type without pages fails here, before a window is made.
    if (pages_.empty() || !PopupBaseLayer::init())
        return false;
    window_ = addWindow(kWindowSize, skin::kPopup);
    showPage(0);
    return true;
}

void TutorialPopup::showPage(std::size_t index) {
    if (sheet_)
        sheet_->removeFromParent();
    // Set before the dots and buttons are added, since both read it.
    index_ = index;
    const TutorialPage& page = pages_[index];
    sheet_ = place(window_, Node::create(), {});
    place(sheet_, fit(bodyLabel(page.title, 34), 540), {kMiddle, 721});
    place(sheet_, sprite(page.picture), {kMiddle, 510});
    place(sheet_, fit(bodyLabel(page.detail, 27), {544, 170}), {kMiddle, 256});
    addPageDots();
    addButtons();
}

void TutorialPopup::addPageDots() {
    constexpr float kSpacing = 30;
    for (std::size_t dot = 0; pages_.size() > 1 && dot < pages_.size(); ++dot) {
        // Centres the row: three dots stand at 270, 300 and 330. Dividing by 2.0f makes the
        // subtraction one of floats, so the first dot gets a negative offset instead of wrapping
        // round.
        const float x = kMiddle + (dot - (pages_.size() - 1) / 2.0f) * kSpacing;
        place(sheet_, sprite(dot == index_ ? "images/tutorial_dot_on.png" : "images/tutorial_dot_off.png"), {x, 153});
    }
}

void TutorialPopup::addButtons() {
    constexpr float kY = 80;
    constexpr float kAside = 130;
    const bool last = index_ + 1 == pages_.size();
    const std::string onwards = last ? text("common_ok", "OK") : text("tutorial_popup_next", "つぎへ");
    const auto turn = [this, last] { last ? close() : showPage(index_ + 1); };
    // The first page has nothing to turn back to, so its one button is large and central.
    if (index_ == 0) {
        place(sheet_, largeGreenButton(onwards, turn), {kMiddle, kY});
        return;
    }
    place(sheet_, withCancelSound(greenButton(text("tutorial_popup_back", "もどる"), [this] { showPage(index_ - 1); })),
          {kMiddle - kAside, kY});
    place(sheet_, greenButton(onwards, turn), {kMiddle + kAside, kY});
}

void TutorialPopup::onBackKey() {
    index_ == 0 ? close() : showPage(index_ - 1);
    rearmBackKey();
}

} // namespace bramfin
