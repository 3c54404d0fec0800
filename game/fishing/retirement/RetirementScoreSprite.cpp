#include "game/fishing/retirement/RetirementScoreSprite.h"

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

// The texts shrink only where a translation, or a long number, would leave its room on the card.

Node* levelRow() {
    const B* fish = B::getInstance();
    Node* row = Node::create();
    const auto addPair = [row](std::string_view caption, std::string_view value, float left, float right) {
        const Label* label = place(row, fit(bodyLabel(caption, 26), 110), {left, 255}, anchor::kLeft);
        const float x = left + label->getContentSize().width + 25;
        place(row, fit(bodyLabel(value, 44), right - x), {x, 255}, anchor::kLeft);
    };
    addPair(text("retirement_score_sprite_level", "レベル:"), std::to_string(fish->getLevel()), 60, 268);
    addPair(text("retirement_score_sprite_vp", "VP:"), fish->getPowerText(), 277, 530);
    return row;
}

Node* countRow(std::string_view caption, int count, Vec2 left, float right) {
    Node* row = Node::create();
    place(row, fit(bodyLabel(caption, 26), 310), left, anchor::kLeft);
    place(row, fit(bodyLabel(std::to_string(count), 38), 110), {right, left.y + 2}, anchor::kRight);
    return row;
}

using RowMaker = std::function<Node*()>;

/// Builds each row once the one before it is in place, reading its numbers then, and slides it down into the page;
/// then `done`.
void slideRows(Node* page, std::shared_ptr<const std::vector<RowMaker>> rows, std::size_t next, Callback done) {
    if (next == rows->size()) {
        callIfSet(done);
        return;
    }
    Node* row = (*rows)[next]();
    cascadeOpacity(place(page, row, {0, 50}));
    row->setOpacity(0);
    run(row,
        together(rill::EaseQuadraticActionOut::create(rill::MoveTo::create(kRowSeconds, Vec2{})),
                 rill::FadeIn::create(kRowSeconds)),
        call([page, rows, next, done] { slideRows(page, rows, next + 1, done); }));
}

/// Once the page has faded in.
void addRows(Node* page, std::vector<RowMaker> rows, Callback done = {}) {
    run(page, delay(kPageFadeSeconds),
        call([page, rows = std::make_shared<const std::vector<RowMaker>>(std::move(rows)), done] {
            slideRows(page, rows, 0, done);
        }));
}

std::string shareText() {
    const int eventId = B::getInstance()->getRetirementTypeForAccident();
    const RandomEvent* event = RandomEventManager::getInstance()->getEventById(eventId);
    if (!event)
        return ShareTextManager::getInstance()->getRetireText();
    const struct {
        int eventId;
        std::string (ShareTextManager::*getText)() const;
    } kTold[] = {{3, &ShareTextManager::getRandomEvent3Text},
                 {5, &ShareTextManager::getRandomEvent5Text},
                 {28, &ShareTextManager::getRandomEvent28Text},
                 {2005, &ShareTextManager::getRandomEvent2005Text}};
    for (const auto& told : kTold) {
        if (eventId == told.eventId)
            return replaceTag((ShareTextManager::getInstance()->*told.getText)(), "event_name", event->getName());
    }
    return {};
}

} // namespace

bool RetirementScoreSprite::init() {
    if (!initWithFile("images/retire_window_base.png"))
        return false;
    B* fish = B::getInstance();
    std::string header = text("retirement_score_sprite_name", "[[generation_num]]代目 [[tollop_name]]");
    header = replaceTollopNameTag(replaceGenerationNumTag(header, fish->getGeneration()), fish->getName());
    place(this, LabelUtil::addOutlineBehind(fit(outlinedLabel(header, 24), 520)), {17, 324}, anchor::kLeft);
    page_ = addPage({217, 130, 43});
    cascadeOpacity(this);
    setOpacity(0);
    return true;
}

Node* RetirementScoreSprite::addPage(std::initializer_list<float> rules) {
    Node* page = place(this, Node::create(), {});
    for (const float y : rules)
        place(page, sprite("images/retire_window_line.png"), {276, y});
    cascadeOpacity(page);
    return page;
}

void RetirementScoreSprite::showScore(Callback onPageShown) {
    runAction(rill::FadeIn::create(kPageFadeSeconds));
    Node* page = page_;
    const auto blink = [page, onPageShown = std::move(onPageShown)] {
        callIfSet(onPageShown);
        Sprite* cursor = place(page, sprite("images/retire_window_cursor.png"), {513, 2});
        cursor->setOpacity(0);
        runForever(cursor, rill::FadeIn::create(0.8f), rill::FadeOut::create(0));
    };
    addRows(page,
            {levelRow,
             [] {
                 return countRow(text("retirement_score_sprite_eat", "たべものを食べた回数"),
                                 B::getInstance()->getEatCount(), {60, 164}, 489);
             },
             [] {
                 return countRow(text("retirement_score_sprite_training", "とっくんした回数"),
                                 B::getInstance()->getTrainingCount(), {60, 77}, 489);
             }},
            blink);
}

void RetirementScoreSprite::showScore2(std::function<void(bool)> onClosed) {
    onClosed_ = std::move(onClosed);
    page_->runAction(rill::FadeOut::create(0.3f));

    page_ = addPage({217, 130});
    page_->setOpacity(0);
    page_->runAction(rill::FadeIn::create(kPageFadeSeconds));
    addRows(page_, {[] {
                        return countRow(text("retirement_score_sprite_event", "イベントに出会った数"),
                                        B::getInstance()->getEventCount(), {55, 251}, 476);
                    },
                    [] {
                        return countRow(text("retirement_score_sprite_win", "バトルで勝った数"),
                                        B::getInstance()->getWinCount(), {55, 165}, 476);
                    },
                    [this] { return makeButtons(); }});
}

Node* RetirementScoreSprite::makeButtons() {
    Node* row = Node::create();
    SNSManager::getInstance()->markShareStart();
    auto* share = CommonShareButton::create("images/retire_window_btn_share", true,
                                            [] { SNSManager::getInstance()->postRetireImage(shareText(), "retire"); });
    place(row, share->setLabel({100, 32}, 24), {134, 65});

    auto* next = MenuItemFile::create("images/retire_window_btn_next.png", [this] { hide(); });
    Label* caption =
        outlinedLabel(text("retirement_score_sprite_next", "つぎへ すすむ"), 24, palette::kGreenOutline, 4);
    place(next, LabelUtil::addOutlineBehind(fit(caption, 218)), {119, 33});
    place(row, next, {394, 65});
    return row;
}

void RetirementScoreSprite::hide() {
    cascadeOpacity(this);
    run(this, rill::FadeOut::create(0.5f), call([this] {
            setVisible(false); // Or its buttons would go on taking the ceremony's taps.
            onClosed_(career::hasMedal());
        }));
}

} // namespace bramfin
