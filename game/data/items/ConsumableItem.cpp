#include "game/data/items/ConsumableItem.h"

#include "game/base/Notifications.h"
#include "game/base/NumberUtil.h"
#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/database/Transaction.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/player/E.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/data/system/OtherParameter.h"

namespace bramfin {
namespace {

constexpr int kTrainingPointsPerPurchase = 3;

/// Puts in how many whole hours the VP-up item lasts, and by how many percent it helps.
std::string withVpUpTerms(const std::string& pattern, std::string_view hoursTag, std::string_view percentTag) {
    const OtherParameter* tuning = OtherParameter::getInstance();
    return replaceTag(replaceTag(pattern, hoursTag, tuning->getItemVpUpSec().get() / 3600), percentTag,
                      tuning->getItemVpUpPer().get());
}

/// The coins of a pack at the breeder rank of the moment; 0 for any other item.
int coinNumAtRank(int typeId) {
    if (typeId < ConsumableItem::kSmallCoinPack || typeId > ConsumableItem::kLargeCoinPack)
        return 0;
    const char* column = typeId == ConsumableItem::kSmallCoinPack    ? "coin_s_num"
                         : typeId == ConsumableItem::kMiddleCoinPack ? "coin_m_num"
                                                                     : "coin_l_num";
    const int rank = E::getInstance()->getBreederRank();
    int coins = 0;
    for (const MasterRecord& packs : MasterRecord::load("shop_coin.json")) {
        if (packs.getInt("breeder_rank") == rank)
            coins = packs.getInt(column);
    }
    return coins;
}

/// A pack's description tells its coins; the VP-up item's tells its hours and percent.
std::string describe(int typeId, int coins, const std::string& description) {
    if (typeId >= ConsumableItem::kSmallCoinPack && typeId <= ConsumableItem::kLargeCoinPack) {
        return format(description, NumberUtil::formatCoin(coins)) + "\n" +
               text("coin_get_item_notice", "枚数は、ブリーダーランクに応じるよ");
    }
    return typeId == ConsumableItem::kVpUp ? withVpUpTerms(description, "hour", "power_up_per") : description;
}

} // namespace

// A record keeps the coins of the rank that it was built at: a rank-up builds the records anew.
ConsumableItem::ConsumableItem(const MasterRecord& record)
    : ConsumableItem(record, coinNumAtRank(record.getInt("id"))) {}

ConsumableItem::ConsumableItem(const MasterRecord& record, int coinNum)
    : Buyable("consumable_items", Kind::ConsumableItem, record.getInt("id"), record.getText("name"),
              describe(record.getInt("id"), coinNum, record.getText("desc")), record.getInt("shop_order_id")),
      price_(record.getInt("price")),
      coinNum_(coinNum) {}

bool ConsumableItem::canAfford() const {
    return E::getInstance()->getDiamond() >= price_;
}

bool ConsumableItem::addOwnNum(int amount) {
    Transaction transaction;
    addToColumn("own_num", getTypeId(), amount);
    postAfterCommit(notif::kConsumableItemNumChanged);
    if (transaction.commit())
        return true;
    // Told all the same: whoever listens reads the count again, and finds it as it was. A change undone with a larger
    // one around it, such as a purchase, goes untold like the rest of that work: the count stands as it was.
    post(notif::kConsumableItemNumChanged);
    return false;
}

bool ConsumableItem::grant(int amount) {
    Transaction transaction;
    if (isCoinPack())
        E::getInstance()->addCoin(getCoinNum(), CoinSource::Unscaled, 0, true);
    else
        addOwnNum(amount);
    return transaction.commit();
}

bool ConsumableItem::applyPurchase() {
    return grant(getTypeId() == kTrainingPoint ? kTrainingPointsPerPurchase : 1);
}

bool ConsumableItem::canUse() const {
    switch (getTypeId()) {
    case kTrainingPoint:
        return E::getInstance()->getStamina() < E::kMaxStamina;
    case kVpUp:
        return !ConsumableItemManager::getInstance()->isVpUpMode();
    case kLeaguePoint:
        return E::getInstance()->getConmetitionPoint() < E::kMaxCompetitionPoint;
    case kSkillRecovery:
        return !SupportZelkieManager::getInstance()->areAllSkillsReady();
    default:
        return !isCoinPack();
    }
}

void ConsumableItem::applyEffect() const {
    switch (getTypeId()) {
    case kTrainingPoint:
        E::getInstance()->addStamina(1, false, true);
        break;
    case kVpUp:
        ConsumableItemManager::getInstance()->startVpUpMode();
        break;
    case kLeaguePoint:
        E::getInstance()->addCompetitionPoint(1, true);
        break;
    case kSkillRecovery:
        SupportZelkieManager::getInstance()->resetAllSkillTimers();
        break;
    default:
        break;
    }
}

bool ConsumableItem::use() {
    {
        Transaction transaction;
        // An item that is not there is not used, so that the count never goes below 0.
        if (isOwned()) {
            applyEffect();
            addToColumn("own_num", getTypeId(), -1);
            postAfterCommit(notif::kConsumableItemNumChanged);
            countAchievement(achievement::kItemsUsed);
            if (transaction.commit())
                return true;
        }
    }
    // Told all the same, as a refused change of the count is.
    post(notif::kConsumableItemNumChanged);
    return false;
}

std::string ConsumableItem::getUseMessage() const {
    switch (getTypeId()) {
    case kTrainingPoint:
        return text("consumable_item_training_point", "とっくんポイントを\n1回復しました！");
    case kVpUp:
        return withVpUpTerms(
            text("consumable_item_vp_up_start", "いまから[[vp_up_time]]時間限定で\n獲得VPが[[vp_up_per]]%UPします！"),
            "vp_up_time", "vp_up_per");
    case kLeaguePoint:
        return text("consumable_item_competition_point", "リーグポイントを\n1回復しました！");
    case kSkillRecovery:
        return text("consumable_item_fever", "サポートゼルキーたちが\n回復しました！");
    default:
        return {};
    }
}

} // namespace bramfin
