/*
 * Runs a random event as two talks with a decision between them. endEvent is the hub: after the
 * opening talk it offers the choice or resolves the event directly, and after the ending talk it
 * shows the outcome or ends the career. What tells the two apart is outcome_, which stays empty
 * until resolve fills it.
 */
#include "game/events/RandomEventScene.h"

#include "game/data/player/TutorialStatus.h"
#include "game/data/story/RandomEventManager.h"
#include "game/events/EventOutcomeNotice.h"
#include "game/services/sound/SoundManager.h"
#include "game/story/RandomEventRetirePopup.h"
#include "game/story/SuddenDeathCutin.h"
#include "game/story/TalkTitleSprite.h"
#include "game/ui/Router.h"
#include "game/ui/controls/Badges.h"
#include "game/ui/scene/Navigation.h"
#include "game/ui/tutorial/TutorialPopup.h"

namespace bramfin {
namespace {

using Ending = career::EventOutcome::Ending;

/// Where an event happens when it has no place of its own and none is given.
constexpr int kPondBankBackground = 1;

/// The last digit of a talk's id; the event's id comes before it.
enum class Talk { Opening, GoodEnd, BadEnd, Declined };

// Event 12 has its opening at 120 and its bad end at 122. The order of Talk is therefore tied to
// the ids in the story file.
int talkId(int eventId, Talk talk) {
    return eventId * 10 + static_cast<int>(talk);
}

Talk talkOf(Ending ending) {
    return ending == Ending::Good ? Talk::GoodEnd : ending == Ending::Bad ? Talk::BadEnd : Talk::Declined;
}

} // namespace

bool RandomEventScene::init(int eventId, int backgroundId, bool firstTime) {
    event_ = RandomEventManager::getInstance()->getEventById(eventId);
    // The event is looked up first, so an unknown id ends here before the base class starts
    // anything.
    if (!event_ || !TalkBaseScene::init("random_event_story.json", kPositionFile, talkId(eventId, Talk::Opening)))
        return false;

    SoundManager::playEventBGM();
    const int ownBackgroundId = event_->hasContextBackground() ? kPondBankBackground : event_->getBackgroundId();
    // A given place wins. The -1 of a resumed event falls back to the event's own background, or
    // to the pond bank if the event depends on its context.
    setBackground(backgroundId > 0 ? backgroundId : ownBackgroundId);
    getTitleSprite()->setTitle(event_->getName());
    if (firstTime)
        // On the left, where the wallet never covers it as it counts a reward in.
        place(getTitleSprite(), NewIcon::create(26, true), {38, 92});
    return true;
}

// std::exchange sets the flag and returns its old value, so the tutorial is considered before the
// first text only. Both branches end in finishEffectBeforeText, the popup's once it is done.
void RandomEventScene::effectTriggerBeforeText() {
    // The flag is used up when the event is resolved, so a resumed first event is explained again.
    if (!std::exchange(explained_, true) && TutorialStatus::isUnlockTutorialDone(unlockflag::kFirstEvent, true))
        TutorialPopup::create(TutorialPopupType::RandomEvent)->open([this] { finishEffectBeforeText(); });
    else
        finishEffectBeforeText();
}

void RandomEventScene::endEvent() {
    // The outcome is tested before the choice; otherwise the end of the second talk would offer
    // the choice again.
    if (outcome_ && outcome_->effect.endsCareer())
        endCareer();
    else if (outcome_)
        showEventOutcome(event_->getName(), *outcome_, [this] { moveToHome(); });
    else if (event_->hasChoice())
        offerChoice();
    else
        resolve(true);
}

void RandomEventScene::offerChoice() {
    constexpr Size kButtonSize{300, 88};
    // Starts 110 below its place and slides up once the buttons are on it.
    Node* choices = place(this, Node::create(), {0, -110});
    const auto answer = [this, choices](bool takesChance) {
        return [this, choices, takesChance] {
            // Hides both buttons before resolving, so that a second tap cannot resolve the event
            // again.
            choices->setVisible(false);
            resolve(takesChance);
        };
    };

    const std::string key = format("random_event_choice_%d", event_->getId());
    place(choices, withCancelSound(greenButton(text("random_event_decline", "やめておく"), answer(false), kButtonSize)),
          {270, 54});
    // The key doubles as the fallback, so an event without a text of its own shows the key on its
    // button.
    Node* accept = place(choices, greenButton(text(key, key), answer(true), kButtonSize), {582, 54});
    if (event_->isRisky()) {
        Node* tag = place(accept, sprite("images/event_risky_tag.png"), {244, 90});
        placeCentered(tag, fit(bodyLabel(text("random_event_risky", "キケン！"), 20, palette::kWhite), 92));
    }
    run(choices, rill::EaseBackOut::create(rill::MoveTo::create(0.3f, Vec2{})));
}

void RandomEventScene::resolve(bool takesChance) {
    outcome_ = career::resolveEvent(event_->getId(), takesChance);
    // Without an outcome there is no ending to tell, so the scene goes straight home.
    if (outcome_)
        startTalk(talkId(event_->getId(), talkOf(outcome_->ending)));
    else
        moveToHome();
}

void RandomEventScene::endCareer() {
    // For an effect that ends the career, the number selects the retirement popup. It is copied
    // into the callback, which runs after this method has returned.
    const auto type = static_cast<RandomEventRetirePopup::Type>(outcome_->effect.number);
    auto* cutin = SuddenDeathCutin::create();
    addToPopupLayer(cutin);
    cutin->startAnimation(
        [type] { RandomEventRetirePopup::create(type)->open([] { fadeToScene(router::retirementScene(), 3); }); },
        false);
}

void RandomEventScene::moveToHome() {
    travelToScene(text("random_event_scene_move_to_home", "ホームへ\n移動中..."), router::homeScene(), true);
}

} // namespace bramfin
