/*
 * Runs a story as a chain of callbacks. `playBeat` steps through a line's stage directions on a
 * timer, then come the trigger hooks and the text box, and `finishEffectAfterText` moves to the
 * next line and starts again with `playLine`. The steps pass no line along: they ask `talk_` for
 * the current one, so the place in the story is kept there alone. The first line is special, as
 * its first beat is performed in `init` and the rest wait for the transition.
 */
#include "game/story/TalkBaseScene.h"

#include "game/base/TextTags.h"
#include "game/data/fish/B.h"
#include "game/data/story/CharaDataManager.h"
#include "game/story/TalkFigure.h"
#include "game/story/TalkStage.h"
#include "game/story/TalkTitleSprite.h"
#include "game/ui/controls/MenuItemFile.h"
#include "game/ui/share/SNSManager.h"
#include "game/ui/share/ShareTextManager.h"

namespace bramfin {
namespace {

/// Lets the movements of one beat finish before the next begins.
constexpr float kRestBetweenBeats = 0.05f;

} // namespace

bool TalkBaseScene::init(std::string_view storyFile, std::string_view positionFile, int talkId) {
    talk_.load(storyFile);
    // On failure nothing has been put on the scene yet, so `stage_`, `title_` and `textBox_` are
    // still null.
    if (!BaseScene::init() || !talk_.start(talkId))
        return false;
    setBackKeyToastEnabled(true);

    stage_ = place(this, TalkStage::create(positionFile), {});
    place(this, sprite("images/event_footer.png"), {426, 0}, anchor::kBottom);
    title_ = place(this, TalkTitleSprite::create(), {346, 1136}, anchor::kTop);
    textBox_ = place(this, TextBox::createDefault(), {426, 232});
    textBox_->keepWrittenLines();
    textBox_->setDelegate(this);
    textBox_->hideCursor();
    swallowTouches(stage_, [this] { textBox_->onTapped(); });

    auto* photoButton = repeatable(MenuItemFile::create("images/event_btn_photo.png", [this] { shareScreenShot(); }));
    place(this, photoButton, {684, 1066})->setSoundEnabled(false);

    // This beat dresses the stage while the scene is still coming in. Its seconds are not waited
    // for, and `onEnterTransitionDidFinish` goes on from beat 1.
    if (const std::vector<StageBeat>& beats = talk_.getCurrentTalkData()->beats; !beats.empty())
        stage_->perform(beats.front());
    return true;
}

// `begun_` keeps a second arrival on the scene from starting a second chain of beats beside the
// first.
void TalkBaseScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    // Not at once, for the popups that a subclass may ask for are dropped until the transition has left.
    if (!std::exchange(begun_, true))
        after(this, kRestBetweenBeats, [this] { playBeat(1); });
}

void TalkBaseScene::startTalk(int talkId) {
    talk_.start(talkId);
    playLine();
}

// A talk that `startTalk` could not find ends here too, since it leaves no current line.
void TalkBaseScene::playLine() {
    if (talk_.getCurrentTalkData())
        playBeat(0);
    else
        endEvent();
}

// Needs a current line. Beats lasting 0.45 and 0 seconds start at 0 and 0.5, and the trigger
// follows at 0.55. The test is `>=` because the first line starts at index 1 even when it has no
// beats.
void TalkBaseScene::playBeat(std::size_t index) {
    const std::vector<StageBeat>& beats = talk_.getCurrentTalkData()->beats;
    if (index >= beats.size()) {
        effectTriggerBeforeText();
        return;
    }
    after(this, stage_->perform(beats[index]) + kRestBetweenBeats, [this, index] { playBeat(index + 1); });
}

// A line without text skips `beginSpeech` as well, so poses given for it still count as new when
// the next spoken line begins.
void TalkBaseScene::finishEffectBeforeText() {
    const TalkData& line = *talk_.getCurrentTalkData();
    if (line.text.empty()) {
        effectTriggerAfterText();
        return;
    }
    stage_->beginSpeech(line.speaker);
    textBox_->showText(CharaDataManager::getInstance()->getChara(line.charaId).name, fillTags(line.text), [this] {
        textBox_->hideCursor();
        effectTriggerAfterText();
    });
}

// The talking label ends here and not in the tap's callback, so the figure can rest while the
// finished text waits.
void TalkBaseScene::onAllTextShown() {
    stage_->endSpeech();
}

void TalkBaseScene::finishEffectAfterText() {
    talk_.advance();
    playLine();
}

std::string TalkBaseScene::fillTags(std::string_view line) const {
    B* fish = B::getInstance();
    // Asking for the name would give one to a fish that is yet to be caught.
    const bool namesFish = line.find("tollop_name") != std::string_view::npos;
    return replaceTag(namesFish ? replaceTollopNameTag(line, fish->getName()) : line, "previous_name",
                      fish->getNamePrev());
}

Node* TalkBaseScene::getCharacter(std::string_view name) const {
    return stage_->getFigure(name);
}

void TalkBaseScene::setBackground(int backgroundId) {
    stage_->setBackground(backgroundId);
}

void TalkBaseScene::shareScreenShot() {
    SNSManager::getInstance()->postScreenShot(ShareTextManager::getInstance()->getScreenshotText(), "screen_shot");
}

} // namespace bramfin
