/*
 * Turns the outcome of an event into a popup and carries on with the caller's callback when the
 * player is done with it. announce chooses the popup and starts its sound or wallet animation;
 * showEventOutcome then opens it in the way its type asks for. A null popup means there is nothing
 * to tell, and the callback runs at once.
 */
#include "game/events/EventOutcomeNotice.h"

#include "game/base/NumberUtil.h"
#include "game/base/TextTags.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/popups/CommonImagePopup.h"
#include "game/ui/popups/VPGetPopup.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/wallet/WalletAnimation.h"

namespace bramfin {
namespace {

using Kind = EventEffect::Kind;

/// The popup for an outcome, which is announced by its sound or in the wallet; null for one that changed nothing.
PopupBaseLayer* announce(const std::string& title, const career::EventOutcome& outcome) {
    // The narrowed amount serves the wallet and the bonus popups only; the other messages use the
    // full outcome.amount.
    const int amount = static_cast<int>(outcome.amount);
    // Sounds as soon as the popup is built, before it is opened. Capturing by reference is fine
    // here, because the lambda is not used after announce returns.
    const auto notice = [&](const EffectCue& sound, const std::string& message, std::string_view picture) {
        sound();
        return CommonImagePopup::create(title, replaceTag(message, "num", NumberUtil::formatWithUnit(outcome.amount)),
                                        picture);
    };
    const auto gain = [&](const std::string& message, std::string_view picture) {
        return notice(SoundManager::playGetItemSE, message, picture);
    };
    // Losses carry a positive amount, so a loss of 50 is shown as 50. An amount of 0 gives null,
    // and thus neither sound nor popup; gains have no such test.
    const auto loss = [&](const std::string& message, std::string_view picture) {
        return outcome.amount > 0 ? notice(SoundManager::playLeagueLoseSE, message, picture) : nullptr;
    };

    switch (outcome.effect.kind) {
    case Kind::Power:
        SoundManager::playTrainingSuccessSE();
        return VPGetPopup::createWithValues(outcome.amount);
    case Kind::Coins:
        WalletAnimation::postCoinAnimationWithDBChange(amount);
        return CommonBonusPopup::createForCoin(title, amount);
    case Kind::Dia:
        WalletAnimation::postDiaAnimationWithDBChange(amount);
        return CommonBonusPopup::createForDia(title, amount);
    case Kind::Candy:
        return CommonBonusPopup::createForCandy(title, amount);
    case Kind::Item:
        // For an item the effect's number tells which one it is, and the amount how many.
        return CommonBonusPopup::createForItem(title, outcome.effect.number, amount);
    case Kind::Food:
        return gain(text("random_event_gain_food", "いけに たべものが\n[[num]]こ ふえた！"),
                    "images/event_result_food.png");
    case Kind::TrainingPoint:
        return gain(text("random_event_gain_training_point", "とっくんポイントが\n[[num]] かいふくした！"),
                    "images/event_result_training_point.png");
    case Kind::CompetitionPoint:
        return gain(text("random_event_gain_league_point", "もういちど リーグに\nちょうせんできる！"),
                    "images/event_result_league_point.png");
    // The message says what the level has risen to, so the amount is the new maximum and not the
    // increase. The same holds for MaxLevelDown.
    case Kind::MaxLevelUp:
        return gain(text("random_event_gain_max_level", "さいだいレベルが\n[[num]]に あがった！"),
                    "images/event_result_up.png");
    case Kind::GrowUp:
        return gain(text("random_event_gain_growth", "からだが おおきく なった！"), "images/event_result_up.png");
    case Kind::PowerLoss:
        return loss(text("random_event_loss_power", "[[num]] VPを うしなった……"), "images/event_result_down.png");
    case Kind::MaxLevelDown:
        return loss(text("random_event_loss_max_level", "さいだいレベルが\n[[num]]に さがった……"),
                    "images/event_result_down.png");
    case Kind::CoinLoss:
        return loss(text("random_event_loss_coin", "コインを [[num]]まい\nうしなった……"),
                    "images/event_result_coin_loss.png");
    // A kind without a case here is passed over silently.
    default:
        return nullptr;
    }
}

} // namespace

void showEventOutcome(const std::string& title, const career::EventOutcome& outcome, const Callback& next) {
    PopupBaseLayer* popup = announce(title, outcome);
    // A dynamic_cast of null is null, so an outcome without a popup also gets past this test and
    // reaches the last branch.
    if (auto* reward = dynamic_cast<CommonBonusPopup*>(popup)) {
        // This type hands itself to its callback and has to be closed there, before `next` moves
        // on. `next` is captured by copy because the reference may be gone by the time the player
        // answers.
        addToPopupLayer(reward)->show([next](CommonBonusPopup* shown) {
            shown->close();
            next();
        });
    } else if (popup) {
        popup->open(next);
    } else {
        // Runs before showEventOutcome returns, so the caller should have finished its own work by
        // then.
        next();
    }
}

} // namespace bramfin
