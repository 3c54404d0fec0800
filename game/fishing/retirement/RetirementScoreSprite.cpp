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

/// Slides the rows into a page that is about to fade in, one after the other. Gives the seconds until the last is in
/// its place. Until its turn a row is hidden, and so takes no taps.
float addRows(Node* page, std::initializer_list<Node*> rows) {
    float wait = kPageFadeSeconds;
    for (Node* row : rows) {
        cascadeOpacity(place(page, row, {0, 50}));
        row->setOpacity(0);
        row->setVisible(false);
        run(row, delay(wait), call([row] { row->setVisible(true); }),
            together(rill::EaseQuadraticActionOut::create(rill::MoveTo::create(kRowSeconds, Vec2{})),
                     rill::FadeIn::create(kRowSeconds)));
        wait += kRowSeconds;
    }
    return wait;
}

std::string shareText() {
    const int eventId = B::getInstance()->getRetirementTypeForAccident();
    const RandomEvent* event = RandomEventManager::getInstance()->getEventById(eventId);
    if (!event)
        return ShareTextManager::getRetireText();
    for (const int told : {3, 5, 28, 2005}) {
        if (eventId == told)
            return replaceTag(ShareTextManager::getText(format("sns_text_random_event_%d", eventId)), "event_name",
                              event->getName());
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
    const B* fish = B::getInstance();
    runAction(rill::FadeIn::create(kPageFadeSeconds));
    const float seconds = addRows(page_, {levelRow(),
                                          countRow(text("retirement_score_sprite_eat", "たべものを食べた回数"),
                                                   fish->getEatCount(), {60, 164}, 489),
                                          countRow(text("retirement_score_sprite_training", "とっくんした回数"),
                                                   fish->getTrainingCount(), {60, 77}, 489)});

    Sprite* cursor = place(page_, sprite("images/retire_window_cursor.png"), {513, 2});
    cursor->setOpacity(0);
    run(cursor, delay(seconds), call(std::move(onPageShown)),
        call([cursor] { runForever(cursor, rill::FadeIn::create(0.8f), rill::FadeOut::create(0)); }));
}

void RetirementScoreSprite::showScore2(std::function<void(bool)> onClosed) {
    const B* fish = B::getInstance();
    onClosed_ = std::move(onClosed);
    run(page_, rill::FadeOut::create(0.3f), rill::RemoveSelf::create());

    page_ = addPage({217, 130});
    page_->setOpacity(0);
    page_->runAction(rill::FadeIn::create(kPageFadeSeconds));
    addRows(
        page_,
        {countRow(text("retirement_score_sprite_event", "イベントに出会った数"), fish->getEventCount(), {55, 251}, 476),
         countRow(text("retirement_score_sprite_win", "バトルで勝った数"), fish->getWinCount(), {55, 165}, 476),
         makeButtons()});
}

Node* RetirementScoreSprite::makeButtons() {
    Node* row = Node::create();
    SNSManager::getInstance()->markShareStart();
    auto* share = CommonShareButton::create("images/retire_window_btn_share", true,
                                            [] { SNSManager::getInstance()->postRetireImage(shareText()); });
    place(row, share->setLabel({100, 32}, 24), {134, 65});

    auto* next = MenuItemFile::create("images/retire_window_btn_next.png", [this] { hide(); });
    place(row,
          captioned(next, outlinedLabel(text("retirement_score_sprite_next", "つぎへ すすむ"), 24,
                                        palette::kGreenOutline, 4)),
          {394, 65});
    return row;
}

void RetirementScoreSprite::hide() {
    run(this, rill::FadeOut::create(0.5f), call([this] {
            setVisible(false); // Or its buttons would go on taking the ceremony's taps.
            onClosed_(career::hasMedal());
        }));
}

} // namespace bramfin
