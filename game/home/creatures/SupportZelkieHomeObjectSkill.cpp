/*
 * Carries a creature's skill from the tap to the moment it idles again. startSkill looks for a
 * reason to refuse and then has the record use the skill; the result goes to startSkillAction,
 * which sets off the effects, and to finishSkillAction, which reports once the animation has
 * ended. Where the skill was played, successful or not, the path closes in endSkill; where nothing
 * was played, it closes in resumeIdle. Both clear busy_, without which the creature would ignore
 * every later tap.
 */
#include "game/base/Notifications.h"
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/characters/Props.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/player/E.h"
#include "game/data/pond/HomeTreasureManager.h"
#include "game/home/creatures/SupportZelkieHomeObject.h"
#include "game/home/pond/PondLife.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/popups/AlertView.h"
#include "game/ui/popups/CommonBonusPopup.h"
#include "game/ui/popups/VPGetPopup.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/wallet/WalletAnimation.h"

namespace bramfin {
namespace {

using namespace rill;
using SkillKind = SupportZelkie::SkillKind;

/// Why a skill would be wasted just now, if it would.
std::optional<std::string> findRefusal(SkillKind kind) {
    // Asked before useSkill, so a refused skill is not spent. Kinds that aren't tested here get no
    // refusal; SkillRecover can still fail later, in skillFailedAction.
    const E* player = E::getInstance();
    if (kind == SkillKind::TrainingPointRecover && player->getStamina() == E::kMaxStamina)
        return text("support_zelkie_object_skill_disable_stamina",
                    "とっくんPはまんたんだよ。\nいまはスキルを\n使えないよ");
    if (kind == SkillKind::CompetitionPointRecover && player->getConmetitionPoint() == E::kMaxCompetitionPoint)
        return text("support_zelkie_object_skill_disable_competition_point",
                    "リーグPはまんたんだよ。\nいまはスキルを\n使えないよ！");
    if (kind == SkillKind::TreasureCall && HomeTreasureManager::getInstance()->isTreasureDue())
        return text("support_zelkie_object_skill_disable_home_treasure",
                    "ホームにすでに\nおたからがあるよ。\nいまはスキルを\n使えないよ！");
    if (kind == SkillKind::VpUpMode && ConsumableItemManager::getInstance()->isVpUpMode())
        return text("support_zelkie_object_fever_disable", "いまはスキルを使えないよ");
    return std::nullopt;
}

void explain(std::string_view message, Callback onClosed) {
    AlertView::create()->showWithCallback(text("support_zelkie_object_fever_title", "スキル"), message,
                                          std::move(onClosed));
}

Vec2 worldPosition(const Node* node, float raisedBy = 0) {
    // A node's position is given in its parent's space, so it is the parent that converts it, and
    // the node must have one. The raise is added before that and so scales with the parent.
    return node->getParent()->convertToWorldSpace(node->getPosition() + Vec2(0, raisedBy));
}

/// Posts an event that begins at a point of the screen.
void postFrom(Vec2 point, const char* event, ValueMap payload = {}) {
    // Written last, so these two replace any x or y the payload came with.
    payload["x"] = Value(point.x);
    payload["y"] = Value(point.y);
    post(event, std::move(payload));
}

void addSkillGlitter(Node* creature) {
    if (Node* glitter = addPondParticles(creature, "particles/zelkie_skill.plist", creature->getContentSize().center()))
        run(glitter, delay(2), FadeOut::create(0.5f), RemoveSelf::create());
}

/// A sparkle that sets off, finds nowhere to go and sinks.
void addFizzle(Node* creature) {
    Sparkle* sparkle = Sparkle::create();
    if (!sparkle)
        return;
    // It grows from half to full size while rising 120 in 0.5 s, hangs for 0.5 s, then fades
    // within 1 s while sinking 10. After 2 s it removes itself.
    placeCentered(creature, sparkle)->setScale(0.5f);
    run(sparkle, together(ScaleTo::create(0.5f, 1), EaseQuarticActionOut::create(MoveBy::create(0.5f, Vec2(0, 120)))),
        delay(0.5f), together(FadeOut::create(1), MoveBy::create(1, Vec2(0, -10))), RemoveSelf::create());
}

} // namespace

void SupportZelkieHomeObject::startSkill() {
    stopIdle();
    SupportZelkie* record = getSupportZelkie();
    // busy_ stays set while the message is open and is cleared when the player closes it.
    if (const auto refusal = findRefusal(record->getSkillKind()))
        return explain(*refusal, [this] { resumeIdle(); });

    const SkillResult result = record->useSkill();
    if (!result.consumed && record->getSkillKind() == SkillKind::SkillRecover)
        return skillFailedAction(result);
    // Any other skill comes back unused only when its change could not be saved: nothing to show for it.
    if (!result.consumed)
        return resumeIdle();

    post(notif::kSupportSkillStart);
    SoundManager::playFeverSE();
    skillReady_ = false;
    popSkillIcon();
    // The result is copied into the callback, as this method has long returned when the animation
    // ends.
    playAnimation("skill", [this, result] { finishSkillAction(result); });
    startSkillAction(result);
    refreshTimer();
    // Food falls, and its wait begins, only when the player has read of it.
    if (record->getSkillKind() == SkillKind::FoodDrop) {
        // Takes back the listener added just above. With no tick to call updateLeftTime, the skill
        // stays unready until finishSkillAction has dropped the food.
        removeTickListener();
        skillReady_ = false;
    }
    addSkillGlitter(this);
}

void SupportZelkieHomeObject::startSkillAction(const SkillResult& result) {
    switch (getSupportZelkie()->getSkillKind()) {
    case SkillKind::TrainingPointRecover:
        postFrom(worldPosition(this), notif::kTrainingPointRecoverEffect, {{"num", Value(result.amount)}});
        break;
    case SkillKind::CompetitionPointRecover:
        postFrom(worldPosition(this), notif::kCompetitionPointRecoverEffect);
        break;
    case SkillKind::SkillRecover:
        // The target may have no creature at the pond. The skill has still been used then, and
        // only the flying sparkle is left out.
        if (auto* target = dynamic_cast<Node*>(SupportZelkieManager::getInstance()->findHomeObject(result.targetId))) {
            // A creature's position is at its bottom edge, so half its height leads to its middle:
            // 80 up for one 160 high.
            const Vec2 to = worldPosition(target, target->getContentSize().height / 2);
            postFrom(worldPosition(this), notif::kZelkieSkillRecoverEffect,
                     {{"to_x", Value(to.x)}, {"to_y", Value(to.y)}, {"target_id", Value(result.targetId)}});
        }
        break;
    case SkillKind::TreasureCall:
        // The position is read when the half second is over, not when the skill starts.
        scheduleOnce([this](float) { postFrom(worldPosition(this) + Vec2(0, 50), notif::kAppearTreasure); }, 0.5f,
                     "showTreasure");
        break;
    default:
        break;
    }
}

void SupportZelkieHomeObject::finishSkillAction(const SkillResult& result) {
    const std::string name = getSupportZelkie()->getName();
    const Callback end = [this] { endSkill(); };
    // Name and result are held by value, because this may run a second later and the popup closes
    // later still.
    const Callback report = [name, result, end] { AlertView::create()->showWithCallback(name, result.message, end); };

    switch (getSupportZelkie()->getSkillKind()) {
    case SkillKind::VpUp:
        VPGetPopup::create(name, result.message)->open(end);
        break;
    case SkillKind::FoodDrop:
        AlertView::create()->showWithCallback(name, result.message, [this] {
            // The food is dropped before refreshTimer, so that the countdown follows the wait
            // which begins with the drop.
            getSupportZelkie()->dropSkillFood();
            endSkill();
            refreshTimer();
            skillReady_ = false;
        });
        break;
    case SkillKind::ItemDraw:
        presentItem(result);
        break;
    case SkillKind::CoinGain:
        addToPopupLayer(CommonBonusPopup::createForCoin(name, result.amount))
            ->show([result, end](CommonBonusPopup* popup) {
                WalletAnimation::postCoinAnimationWithDBChange(result.amount);
                popup->close();
                end();
            });
        break;
    case SkillKind::SkillRecover:
        // The sparkle is still on its way to the other creature.
        scheduleOnce([report](float) { report(); }, 1, "showResult");
        break;
    default:
        report();
    }
}

void SupportZelkieHomeObject::presentItem(const SkillResult& result) {
    const std::string name = getSupportZelkie()->getName();
    const auto finish = [this](CommonBonusPopup* popup) {
        popup->close();
        endSkill();
    };
    // For this skill targetId is an item's id, while for SkillRecover it is a creature's.
    if (result.targetId == SupportZelkie::kCandyItemId)
        return addToPopupLayer(CommonBonusPopup::createForCandy(name, result.amount))->show(finish);

    auto* popup = CommonBonusPopup::createForItem(name, result.targetId, result.amount);
    const ConsumableItem* item = ConsumableItemManager::getInstance()->getItem(result.targetId);
    // An id without an item is shown as an ordinary item, with no coins to follow.
    if (!item || !item->isCoinPack())
        return addToPopupLayer(popup)->show(finish);

    const int coins = item->getCoinNum();
    // Each step in id adds five coins to the animation: the small pack sends 10, the next id 15,
    // the one after it 20. This needs the packs' ids to follow one another from the small one.
    const int flyingCoins = 10 + 5 * (result.targetId - ConsumableItem::kSmallCoinPack);
    addToPopupLayer(popup)->show([=](CommonBonusPopup* pack) {
        pack->changeToCoin(coins);
        // The popup is closed by finish only after the effect, as the coins are shown on it until
        // then.
        pack->startEffect([=](CommonBonusPopup* emptied) {
            WalletAnimation::postCoinAnimationWithDBChange(coins, flyingCoins);
            finish(emptied);
        });
    });
}

void SupportZelkieHomeObject::skillFailedAction(const SkillResult& result) {
    const SupportZelkie* target = SupportZelkieManager::getInstance()->getSupportZelkie(result.targetId);
    // A target that is no longer kept has no name to tell: the plain refusal stands in.
    const std::string message =
        target ? replaceSupportZelkieNameTag(
                     text("support_zelkie_object_skill_disable_recover",
                          "[[support_zelkie_name]]のスキルを\n回復しようとしたが\nすでに回復していた！"),
                     target->getName())
               : text("support_zelkie_object_fever_disable", "いまはスキルを使えないよ");
    popSkillIcon();
    // The start is announced here too, since endSkill will post the matching finish.
    post(notif::kSupportSkillStart);
    SoundManager::playFeverSE();
    playAnimation("skill", [this, message] {
        explain(message, [this] {
            endSkill();
            // The skill was not spent, so the creature is ready again at once: the icon popped
            // above returns and no countdown is started.
            skillReady_ = true;
            if (!getSupportZelkie()->getFlag())
                showSkillIcon();
        });
    });
    addFizzle(this);
}

void SupportZelkieHomeObject::endSkill() {
    busy_ = false;
    post(notif::kSupportSkillFinish);
    playAnimation("wait", true);
    // Does nothing where idling is switched off; the creature then stays in the wait loop begun
    // just before.
    startIdle();
}

void SupportZelkieHomeObject::resumeIdle() {
    // No finish event is posted, because on the paths that lead here none was posted for the
    // start. With idling switched off, the wait loop from stopIdle simply goes on.
    busy_ = false;
    chooseNextAction();
}

} // namespace bramfin
