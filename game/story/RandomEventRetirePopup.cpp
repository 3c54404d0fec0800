/*
 * Shows the farewell window for a career that an event has ended, and offers its picture for
 * sharing. The type selects a row of kEndings, and that row supplies the picture for the window as
 * well as the picture and words for the post. A new ending therefore needs a Type, a row here and
 * a body text under its number.
 */
#include "game/story/RandomEventRetirePopup.h"

#include "game/base/TextTags.h"
#include "game/data/fish/B.h"
#include "game/data/story/RandomEventManager.h"
#include "game/story/RandomEventRetireShareImages.h"
#include "game/ui/share/CommonShareButton.h"
#include "game/ui/share/SNSManager.h"
#include "game/ui/share/ShareTextManager.h"

#include <algorithm>

namespace bramfin {
namespace {

using Type = RandomEventRetirePopup::Type;

struct Ending {
    Type type;
    int eventId; ///< The event that the shared words name.
    RandomEventRetireShareImageBase* (*makePicture)();
    // A pointer to a member function, so share calls it on the ShareTextManager instance.
    std::string (ShareTextManager::*getShareText)() const;
};

// SkeelAtHome borrows the picture and words of Skeel but fills in the name of its own event.
constexpr Ending kEndings[] = {
    {Type::Skeel, 3, RandomEventRetireShareImageSkeel::create, &ShareTextManager::getRandomEvent3Text},
    {Type::Weir, 5, RandomEventRetireShareImageWeir::create, &ShareTextManager::getRandomEvent5Text},
    {Type::Sparkbob, 28, RandomEventRetireShareImageSparkbob::create, &ShareTextManager::getRandomEvent28Text},
    {Type::Evolution, 2005, RandomEventRetireShareImageEvolution::create, &ShareTextManager::getRandomEvent2005Text},
    {Type::SkeelAtHome, RandomEvent::kHeronAtHome, RandomEventRetireShareImageSkeel::create,
     &ShareTextManager::getRandomEvent3Text},
};

void share(const Ending& ending) {
    const RandomEvent* event = RandomEventManager::getInstance()->getEventById(ending.eventId);
    SNSManager::getInstance()->postImage(
        ending.makePicture(),
        replaceTag((ShareTextManager::getInstance()->*ending.getShareText)(), "event_name", event->getName()),
        "random_event_retire");
}

} // namespace

bool RandomEventRetirePopup::init(Type type) {
    // The row is looked up before the base is set up, so a type without one fails before anything
    // is built.
    const Ending* ending = std::ranges::find(kEndings, type, &Ending::type);
    if (ending == std::end(kEndings) || !PopupBaseLayer::init())
        return false;

    Node* window = addWindow({572, 640});
    place(window, fit(bodyLabel(text("random_event_retire_title", "とつぜんの おわかれ"), 32), 500), {286, 604});

    RandomEventRetireShareImageBase* picture = ending->makePicture();
    picture->forPopupMode();
    // The picture is brought to a width of 500 whatever its own size: one 1000 wide is scaled by
    // 0.5.
    place(window, picture, {286, 410})->setScale(500 / picture->getContentSize().width);
    place(window, sprite("images/event_retire_frame.png"), {286, 410});

    // The enum's number is part of the text key: Skeel reads random_event_retire_body_1.
    // Renumbering the types would swap the texts.
    const std::string key = format("random_event_retire_body_%d", static_cast<int>(type));
    const std::string body = replaceTollopNameTag(text(key, key), B::getInstance()->getName());
    place(window, fit(bodyLabel(body, 26), {520, 110}), {286, 206});

    SNSManager::getInstance()->markShareStart();
    // The captured pointer leads into the constant table, not to a local, so it still holds when
    // the button is tapped after init.
    place(window, CommonShareButton::create("images/event_btn_share.png", false, [ending] { share(*ending); }),
          {156, 88})
        ->setLabel({119, 50}, 28);
    place(window, greenButton(text("common_ok", "OK"), [this] { close(); }), {414, 88});
    return true;
}

} // namespace bramfin
