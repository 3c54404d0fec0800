/*
 * Turns a random event into changes to the save and tells the caller what came of it. An event
 * with a scene passes through here twice: goToEvent starts it and hands back the scene's
 * arguments, then resolveEvent draws the ending and applies its effect. sufferSecretEvent does
 * both in one call. The drawing and applying run through playOut, which relies on its caller for
 * the Transaction, as goToEvent does. An effect that ends the career goes on to beginRetirement,
 * whose resume state has to be the last one written.
 */
#include "game/data/career/EventRules.h"

#include "game/data/career/GenerationRules.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/food/FoodManager.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/master/Draws.h"
#include "game/data/player/E.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/story/RandomEventManager.h"
#include "game/data/system/GameStateManager.h"

namespace bramfin::career {
namespace {

using Kind = EventEffect::Kind;
using Ending = EventOutcome::Ending;

// Events state coins in units of the player's coin base, so with a base of 50 an effect of 3 is
// worth 150. The cast drops any fraction.
int coinsWorth(int units) {
    return static_cast<int>(E::getInstance()->getCoinBase() * units);
}

// Capped at what the player holds, so the balance cannot go below zero: a loss of 500 with 300 in
// hand takes 300 and reports 300.
int takeCoins(int coins) {
    E* player = E::getInstance();
    const int taken = std::min(coins, player->getCoin());
    player->useCoin(taken);
    return taken;
}

/// The effects that are counted in small numbers. Gives the number to tell the player.
int applyCountedEffect(const EventEffect& effect) {
    E* player = E::getInstance();
    B* fish = B::getInstance();
    // Cases that return report what the call gave back. Those that break report effect.number as
    // it stands.
    switch (effect.kind) {
    case Kind::Coins:
        return player->addCoin(coinsWorth(effect.number), CoinSource::RandomEvent, 0, true);
    case Kind::CoinLoss:
        return takeCoins(coinsWorth(effect.number));
    case Kind::MaxLevelUp:
        return fish->raiseMaxLevel();
    case Kind::MaxLevelDown:
        return fish->lowerMaxLevel();
    case Kind::Item:
        // The number is the item's id here, not a quantity, so a single one is granted and 1 is
        // reported.
        if (ConsumableItem* item = ConsumableItemManager::getInstance()->getItem(effect.number))
            item->grant(1);
        return 1;
    case Kind::Dia:
        player->addDia(effect.number, false, true);
        break;
    case Kind::Candy:
        player->addCandy(effect.number);
        break;
    case Kind::Food:
        FoodManager::getInstance()->addFoodsToPond(effect.number, true);
        break;
    case Kind::TrainingPoint:
        player->addStamina(effect.number, false, true);
        break;
    case Kind::CompetitionPoint:
        player->addCompetitionPoint(effect.number, true);
        break;
    case Kind::GrowUp:
        fish->setGrowthSizeForRandomEvent(static_cast<int>(GrowthType::Normal));
        break;
    default:
        return 0;
    }
    return effect.number;
}

// Tries the career-ending effects first, then the two on power, whose amounts need 64 bits, and
// leaves the rest to applyCountedEffect.
std::uint64_t applyEffect(const EventEffect& effect, int eventId) {
    B* fish = B::getInstance();
    if (effect.endsCareer()) {
        fish->setRetirementTypeForAccident(eventId);
        // Written for both outcomes, so that an accident also resets the flag to 0.
        fish->setIsDrakkow(effect.kind == Kind::Evolve ? 1 : 0);
        beginRetirement(RetirementType::RandomEvent);
        return 0;
    }
    if (effect.kind == Kind::Power) {
        const auto power = static_cast<std::uint64_t>(E::getInstance()->getVpBase() * effect.number);
        return fish->addPower(power, PowerSource::RandomEvent, true);
    }
    // The size of the loss comes from the fish, not from effect.number.
    if (effect.kind == Kind::PowerLoss)
        return fish->takePowerDiff(fish->getPowerDiffForGageAnimation());
    return static_cast<std::uint64_t>(applyCountedEffect(effect));
}

EventOutcome playOut(const RandomEvent& event, bool takesChance) {
    // Cleared before the effect is applied: a career-ending effect saves the retirement as the
    // state to resume, and clearing afterwards would wipe it.
    GameStateManager::clearState();
    if (event.hasChoice() && !takesChance)
        return {};

    // One draw picks both the ending and the effect, so the two agree.
    const bool endsWell = drawChance(event.getSuccessPer());
    const EventEffect& effect = endsWell ? event.getReward() : event.getPenalty();
    return {endsWell ? Ending::Good : Ending::Bad, effect, applyEffect(effect, event.getId())};
}

} // namespace

NextStep goToEvent(const RandomEvent* event, int placeBackgroundId) {
    if (!event)
        return {};
    // An event without a context background ignores the caller's place and is shown on its own.
    const int backgroundId = event->hasContextBackground() ? placeBackgroundId : RandomEventManager::kOwnBackground;
    if (!RandomEventManager::getInstance()->startEvent(*event, backgroundId))
        return {};
    return {NextStep::Place::RandomEvent, event->getId(), backgroundId};
}

std::optional<EventOutcome> resolveEvent(int eventId, bool takesChance) {
    const RandomEvent* event = RandomEventManager::getInstance()->getEventById(eventId);
    if (!event)
        return std::nullopt;

    Transaction transaction;
    TutorialStatus::setUnlockTutorialDone(unlockflag::kFirstEvent, false);
    // The draw and its effects take place before the commit, inside the transaction, so an outcome
    // is reported along with the changes it made.
    return transaction.commitWith(playOut(*event, takesChance));
}

std::optional<EventOutcome> sufferSecretEvent(int eventId) {
    RandomEventManager* events = RandomEventManager::getInstance();
    const RandomEvent* event = events->getEventById(eventId);
    if (!event)
        return std::nullopt;

    Transaction transaction;
    events->startEvent(*event);
    const EventOutcome outcome = playOut(*event, true);
    // Has to follow playOut, which clears the resume state.
    if (eventId == RandomEvent::kWrongCatch)
        GameStateManager::saveState(GameStateManager::State::STATE_FISHING);
    return transaction.commitWith(outcome);
}

bool sufferHeronAtHome() {
    Transaction transaction;
    beginRetirement(RetirementType::RandomEvent);
    // The retirement above does not depend on this lookup. Without the event's data its own count
    // is skipped, while the fish's count below still rises.
    if (const RandomEvent* heron = RandomEventManager::getInstance()->getEventById(RandomEvent::kHeronAtHome))
        heron->incrementCount();
    B::getInstance()->incrementEventCount();
    return transaction.commit();
}

bool beginSpecialShopStory() {
    Transaction transaction;
    // Reads true while the decoration is still to be given. Resetting it in the same transaction
    // as the grant keeps a resumed story from giving a second one, while the resume state below is
    // saved either way.
    if (TutorialStatus::isUnlockTutorialDone(unlockflag::kSpecialShopStory, true)) {
        TutorialStatus::grantTutorialDecoration();
        TutorialStatus::setUnlockTutorialDone(unlockflag::kSpecialShopStory, false);
    }
    GameStateManager::saveState(GameStateManager::State::STATE_TUTORIAL_SPECIAL_SHOP_DESC);
    return transaction.commit();
}

} // namespace bramfin::career
