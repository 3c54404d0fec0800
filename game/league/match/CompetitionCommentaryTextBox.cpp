/*
 * Types the commentator's lines into one label and hands over to the start button when the opening
 * is done. Each text goes through say(), which stores a callback that onTextShown() runs when
 * typing ends; the opening lines chain themselves that way. After the last one, checkAllReady()
 * waits for the stage event, and ready() then swaps the text for the button. skip() takes a
 * shortcut to ready(), and the texts of the match reuse the same label afterwards.
 */
#include "game/league/match/CompetitionCommentaryTextBox.h"

#include "game/base/LanguageUtils.h"
#include "game/base/TextTags.h"
#include "game/data/fish/B.h"
#include "game/data/league/CompetitionCommentaryManager.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/controls/MenuItemFile.h"

namespace bramfin {

namespace {

// Shared by the entrance and the exit: the ready text starts 20 above its place, at y 266, sinks
// to 246, and later sinks by the same step as it fades out.
constexpr Vec2 kDrop{0, -20};

// Fills the fish's name tag with the current name at the time of the call, so the texts hold the
// tag and not a name.
std::string withFishName(std::string_view words) {
    return replaceTollopNameTag(words, B::getInstance()->getName());
}

rill::Spawn* dropAndFadeOut() {
    return together(rill::MoveBy::create(0.3f, kDrop), rill::FadeOut::create(0.3f));
}

} // namespace

bool CompetitionCommentaryTextBox::init() {
    if (!initWithFile("images/league_event_window.png"))
        return false;
    manager_ = CompetitionCommentaryManager::create();
    title_ = place(this, sprite("images/league_event_window_title.png"), {427, 319});
    // Lets the name placed on the title follow the title's opacity.
    cascadeOpacity(title_);
    Label* name = bodyLabel(text("competition_scene_name", "実況"), 32);
    name->setDimensions(410, 66);
    name->setAlignment(rill::TextHAlignment::CENTER, rill::TextVAlignment::CENTER);
    place(title_, name, {249, 34});

    label_ = place(this, MyLabel::create("", LanguageUtils::getFontPath(), 30, {550, 182}), {426, 166});
    label_->setTextColor(Color4B(palette::kBrown));
    // Needed for onTextShown() to be called; without it no line would lead to the next.
    label_->delegate = this;
    label_->setFastShowText(true);

    // The stage may be ready before or after the lines are typed, so the event only sets a flag
    // that checkAllReady() reads.
    listen(this, notif::kCompetitionStageReady, [this] { stageReady_ = true; });
    listen(this, notif::kCompetitionSupportAnimEnd, [this](rill::EventCustom* event) {
        showSupportText(rill::valueAt(payloadOf(event), "support_id").asInt());
    });
    return true;
}

// A new line replaces the callback of the one before, so a line cut short by another never reports
// its end. Passing false for showsTitle leaves the title as it is and does not hide it; only
// ready() hides it.
void CompetitionCommentaryTextBox::say(std::string_view words, bool showsTitle, Callback onShown) {
    lineDoneCallback_ = std::move(onShown);
    if (showsTitle)
        title_->setVisible(true);
    // The label faded out when the button came; the texts of the match are typed on it again, where they can be read.
    label_->stopAllActions();
    label_->setOpacity(255);
    label_->setString(words);
    typing_ = true;
    label_->showText();
}

void CompetitionCommentaryTextBox::onTextShown() {
    typing_ = false;
    // The callback is moved out before it runs, because it may call say() and store the next one;
    // clearing the member afterwards would lose that.
    callIfSet(std::exchange(lineDoneCallback_, {}));
}

void CompetitionCommentaryTextBox::start() {
    lines_ = manager_->getCommentaries();
    index_ = 0;
    // Leaves the last line on view for half a second before the first check. With no lines at all
    // the same callback runs, so the button is still reached.
    allShownCallback_ = [this] { scheduleOnce([this](float) { checkAllReady(); }, 0.5f, "checkAllReady"); };
    showTextFromArray();
}

// Shows the line at index_ after a pause, which also comes before the first one. It calls itself
// through the callback of say(), not in a loop, so a line starts only when the one before has been
// typed.
void CompetitionCommentaryTextBox::showTextFromArray() {
    // Other languages are typed faster than they are read.
    scheduleOnce(
        [this](float) {
            // Without a line the box goes on as after the last one.
            if (index_ >= lines_.size())
                return callIfSet(allShownCallback_);
            // With two lines, the end of the first raises index_ to 1 and schedules the second;
            // the end of the second raises it to 2, and allShownCallback_ runs.
            say(lines_[index_], false, [this] {
                if (++index_ < lines_.size())
                    showTextFromArray();
                else
                    callIfSet(allShownCallback_);
            });
        },
        LanguageUtils::isNonJapaneseLanguage() ? 1.5f : 0.5f, "kShowTextFromArrayKey");
}

// Does not wait for the stage. A check that start() has already scheduled runs under another key
// and is not cancelled here; if it reaches ready() later, readyDone_ turns it away.
void CompetitionCommentaryTextBox::skip() {
    label_->unscheduleAllCallbacks();
    unschedule("kShowTextFromArrayKey");
    ready();
}

// Polls every 0.1 seconds until the stage event has come.
void CompetitionCommentaryTextBox::checkAllReady() {
    if (stageReady_)
        ready();
    else
        after(this, 0.1f, [this] { checkAllReady(); }); // a timer cannot set itself again under its own key
}

// Can be reached from both skip() and checkAllReady(), but only the first call posts the event and
// builds the button.
void CompetitionCommentaryTextBox::ready() {
    if (std::exchange(readyDone_, true))
        return;
    post(notif::kCompetitionCommentaryReady);
    title_->setVisible(false);
    label_->runAction(rill::FadeOut::create(0.3f));

    Label* words = bodyLabel(text("competition_commentary_text_box_ready", "準備完了！スタート！"), 30);
    readyText_ = place(this, words, Vec2{426, 246} - kDrop);
    readyText_->setOpacity(0);
    run(readyText_, delay(0.2f), together(rill::MoveBy::create(0.3f, kDrop), rill::FadeIn::create(0.3f)));

    // The button grows from nothing after half a second, when the ready text has finished its
    // entrance at 0.2 + 0.3 seconds.
    startButton_ = makeStartButton();
    place(this, startButton_, {426, 106})->setScale(0);
    run(startButton_, delay(0.5f), rill::EaseBackOut::create(rill::ScaleTo::create(0.5f, 1)));
}

Node* CompetitionCommentaryTextBox::makeStartButton() {
    const auto caption = [](std::string_view words, float size) {
        return LabelUtil::addOutlineBehind(outlinedLabel(words, size, {172, 45, 20}, 6));
    };
    auto* button = MenuItemFile::create("images/league_event_window_btn.png", [this] { hideButtons(); });
    place(button, caption(text("competition_commentary_text_box_start_jump", "とべ！"), 30), {255, 111});
    place(button, caption(withFishName(text("competition_commentary_text_box_start_name", "[[tollop_name]]！")), 36),
          {257, 60});
    // The captions are children of the button, so they need this to fade with it in hideButtons().
    cascadeOpacity(button);
    return button;
}

// The text leaves between 0.1 and 0.4 seconds and the button between 0.6 and 0.9. The event is
// posted after that, so listeners start with both faded out.
void CompetitionCommentaryTextBox::hideButtons() {
    run(readyText_, delay(0.1f), dropAndFadeOut());
    run(startButton_, delay(0.6f), dropAndFadeOut(), call([] { post(notif::kCompetitionReadyButtonTapped); }));
}

// Runs when the cheer's animation ends, through the listener set in init(). The end of typing
// posts an event in turn, so the match can go on from there.
void CompetitionCommentaryTextBox::showSupportText(int supporterId) {
    const std::string words = text("competition_commentary_support",
                                   "[[support_zelkie_name]]の応援で\n[[tollop_name]]が一時的に\nパワーアップしたぞ！");
    const std::string supporter = SupportZelkieManager::getInstance()->getSupportZelkie(supporterId)->getName();
    say(withFishName(replaceSupportZelkieNameTag(words, supporter)), true,
        [] { post(notif::kCompetitionSupportCommentEnd); });
}

void CompetitionCommentaryTextBox::showJumpText() {
    say(withFishName(text("competition_commentary_text_box_jump", "▶飛んだー！")), true);
}

void CompetitionCommentaryTextBox::showJumpDidFinishText() {
    say(withFishName(text("competition_commentary_text_box_jump_finish", "▶あ、あー")), false);
}

void CompetitionCommentaryTextBox::showBeforeResultText() {
    say(withFishName(text("competition_commentary_text_box_before_result", "▶早くも落ちてきたぞ！\n結果はどうだ！？")),
        false);
}

void CompetitionCommentaryTextBox::showResult(bool won) {
    say(withFishName(won ? text("competition_commentary_win", "▶[[tollop_name]]の 勝利ー！！！！！！")
                         : text("competition_commentary_lose", "▶あ、あー\n[[tollop_name]]は\nまけてしまったー！")),
        false);
}

} // namespace bramfin
