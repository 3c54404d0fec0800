/*
 * Shows the score of a career on a card with two pages, whose rows slide in one after another.
 * Each row's slide ends in a callback that starts the next one. showScore runs the first page and
 * reports when it is complete; the owner then calls showScore2, which swaps the pages and ends
 * with the row of buttons. The next button fades the card out and tells the owner through
 * onClosed_ whether there is a medal. Figures are read from B as their row is made.
 */
#include "game/fishing/retirement/RetirementScoreSprite.h"

#include "engine/scene/Layer.h"
#include "game/base/TextTags.h"
#include "game/data/career/GenerationRules.h"
#include "game/data/fish/B.h"
#include "game/data/story/RandomEventManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/share/CommonShareButton.h"
#include "game/ui/share/SNSManager.h"
#include "game/ui/share/ShareTextManager.h"

namespace bramfin {
namespace {

constexpr float kPageFadeSeconds = 0.5f;
constexpr float kRowSeconds = 0.3f;
constexpr float kRowDrop = 50;

/// A caption with its value right after it, on the first line.
void addPair(rill::Layer* row, std::string_view caption, std::string_view value, float left) {
    // The value is placed by the caption's real width, so the gap stays 25 in any language: a
    // caption 80 wide at 60 puts its value at 165.
    const Label* label = place(row, bodyLabel(caption, 26), {left, 255}, anchor::kLeft);
    place(row, bodyLabel(value, 44), {left + label->getContentSize().width + 25, 255}, anchor::kLeft);
}

/// A caption on the left, its count right-aligned at `right`, 2 higher.
rill::Layer* countRow(std::string_view caption, int count, Vec2 left, float right) {
    auto* row = rill::Layer::create();
    place(row, bodyLabel(caption, 26), left, anchor::kLeft);
    place(row, bodyLabel(std::to_string(count), 38), {right, left.y + 2}, anchor::kRight);
    return row;
}

// `rules` gives the heights of the dividing lines. Rows are added to the page later, and thanks to
// the cascade they fade with it as one.
rill::Layer* addPage(Node* card, std::initializer_list<float> rules) {
    auto* page = place(card, rill::Layer::create(), {});
    for (const float y : rules)
        place(page, sprite("images/retire_window_line.png"), {276, y});
    cascadeOpacity(page);
    return page;
}

} // namespace

bool RetirementScoreSprite::init() {
    if (!initWithFile("images/retire_window_base.png"))
        return false;
    B* fish = B::getInstance();
    std::string header = text("retirement_score_sprite_name", "[[generation_num]]代目 [[tollop_name]]");
    // The generation goes in first and the name last, so a name that happens to contain the
    // generation tag is shown as it was typed.
    header = replaceTollopNameTag(replaceGenerationNumTag(header, fish->getGeneration()), fish->getName());
    place(this, LabelUtil::addOutlineBehind(outlinedLabel(header, 24)), {17, 324}, anchor::kLeft);
    page1Layer_ = addPage(this, {217, 130, 43});
    cascadeOpacity(this);
    // The card starts invisible, and showScore has to be called to bring it up.
    setOpacity(0);
    return true;
}

void RetirementScoreSprite::showScore(Callback onPage1Shown) {
    onPage1Shown_ = std::move(onPage1Shown);
    run(this, rill::FadeIn::create(kPageFadeSeconds), call([this] { showScoreLine1(); }));
}

// The row starts 50 above its place and drops into it while it fades in. `next` runs when both are
// done and may be left empty, as the row of buttons does to end the chain. The cascade is set
// before the opacity so that the labels in the row start invisible too.
void RetirementScoreSprite::slideRow(rill::Layer* page, rill::Layer* row, Callback next) {
    cascadeOpacity(place(page, row, {0, kRowDrop}));
    row->setOpacity(0);
    run(row,
        together(rill::EaseQuadraticActionOut::create(rill::MoveTo::create(kRowSeconds, Vec2{})),
                 rill::FadeIn::create(kRowSeconds)),
        call([next = std::move(next)] { callIfSet(next); }));
}

void RetirementScoreSprite::showScoreLine1() {
    const B* fish = B::getInstance();
    auto* row = rill::Layer::create();
    addPair(row, text("retirement_score_sprite_level", "レベル:"), format("%d", fish->getLevel()), 60);
    addPair(row, text("retirement_score_sprite_vp", "VP:"), format("%s", fish->getPowerText()), 277);
    slideRow(page1Layer_, row, [this] { showScoreLine2(); });
}

void RetirementScoreSprite::showScoreLine2() {
    slideRow(page1Layer_,
             countRow(text("retirement_score_sprite_eat", "たべものを食べた回数"), B::getInstance()->getEatCount(),
                      {60, 164}, 489),
             [this] { showScoreLine3(); });
}

void RetirementScoreSprite::showScoreLine3() {
    slideRow(page1Layer_,
             countRow(text("retirement_score_sprite_training", "とっくんした回数"),
                      B::getInstance()->getTrainingCount(), {60, 77}, 489),
             [this] { showCursor(); });
}

// Reached 0.5 + 3 * 0.3 = 1.4 seconds after showScore. The owner is told first, so a tap is
// accepted from the moment the cursor is there to ask for one.
void RetirementScoreSprite::showCursor() {
    callIfSet(onPage1Shown_);
    Sprite* cursor = place(page1Layer_, sprite("images/retire_window_cursor.png"), {513, 2});
    cursor->setOpacity(0);
    // Fades in over 0.8 seconds and goes out at once, which gives a blink that restarts from dark.
    runForever(cursor, rill::FadeIn::create(0.8f), rill::FadeOut::create(0));
}

// The first page is not removed, only faded, and the second comes in over it at the same time.
// onClosed_ is called without a test in hide(), so a callback must be given.
void RetirementScoreSprite::showScore2(std::function<void(bool)> onClosed, bool /*flag*/) {
    onClosed_ = std::move(onClosed);
    page1Layer_->runAction(rill::FadeOut::create(0.3f));

    // Two lines instead of three: the bottom of this page belongs to the buttons.
    page2Layer_ = addPage(this, {217, 130});
    page2Layer_->setOpacity(0);
    run(page2Layer_, rill::FadeIn::create(kPageFadeSeconds), call([this] { showScore2Line1(); }));
}

void RetirementScoreSprite::showScore2Line1() {
    slideRow(page2Layer_,
             countRow(text("retirement_score_sprite_event", "イベントに出会った数"), B::getInstance()->getEventCount(),
                      {55, 251}, 476),
             [this] { showScore2Line2(); });
}

void RetirementScoreSprite::showScore2Line2() {
    slideRow(page2Layer_,
             countRow(text("retirement_score_sprite_win", "バトルで勝った数"), B::getInstance()->getWinCount(),
                      {55, 165}, 476),
             [this] { showButtons(); });
}

// Until this row exists nothing on the card can close it, so the player sees all the figures
// before the ceremony can go on.
void RetirementScoreSprite::showButtons() {
    auto* row = rill::Layer::create();
    SNSManager::getInstance()->markShareStart();
    auto* shareButton = CommonShareButton::create("images/retire_window_btn_share", true, [this] { share(); });
    // Italian needs it: "Condividi" is 117 wide, where 106 lie clear of the share mark (French "Partager", 112).
    place(row, shareButton->setLabel({100, 32}, 24)->keepCaptionClearOf(39), {134, 65});

    auto* next = MenuItemFile::create("images/retire_window_btn_next.png", [this] { hide(); });
    Label* caption =
        outlinedLabel(text("retirement_score_sprite_next", "つぎへ すすむ"), 24, palette::kGreenOutline, 4);
    place(next, LabelUtil::addOutlineBehind(caption), {119, 33});
    place(row, next, {394, 65});
    slideRow(page2Layer_, row);
}

void RetirementScoreSprite::share() {
    const int eventId = B::getInstance()->getRetirementTypeForAccident();
    const RandomEvent* event = RandomEventManager::getInstance()->getEventById(eventId);
    ShareTextManager* texts = ShareTextManager::getInstance();
    std::string words;
    // Both tests are needed before the other branch, which takes the event's name from the
    // pointer.
    if (eventId == 0 || !event) {
        // An id that names no random event is told as a plain retirement.
        words = texts->getRetireText();
    } else {
        switch (eventId) {
        case 3:
            words = texts->getRandomEvent3Text();
            break;
        case 5:
            words = texts->getRandomEvent5Text();
            break;
        case 28:
            words = texts->getRandomEvent28Text();
            break;
        case 2005:
            words = texts->getRandomEvent2005Text();
            break;
        default:
            break;
        }
        // The chosen text is a template: the fish's name goes in first, then the name of the
        // event.
        words = replaceTag(replaceTollopNameTag(words, B::getInstance()->getName()), "event_name", event->getName());
    }
    SNSManager::getInstance()->postRetireImage(words, "retire");
}

// The owner is called only after the fade, so its next step does not overlap the card. Whether
// there is a medal is asked at that moment, not when the page opened.
void RetirementScoreSprite::hide() {
    cascadeOpacity(this);
    run(this, rill::FadeOut::create(0.5f), call([this] {
            setVisible(false); // Or its buttons would go on taking the ceremony's taps.
            onClosed_(career::hasMedal());
        }));
}

} // namespace bramfin
