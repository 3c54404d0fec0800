/*
 * Decides when a treasure is due, draws a row by its frequency, pays it out and words the result.
 * The caller goes through `isTreasureDue`, `drawTreasure`, `grantTreasure` and `getRewardMessage`
 * in that order. The coins actually added travel from the third to the last inside the
 * `HomeTreasure` itself.
 */
#include "game/data/pond/HomeTreasureManager.h"

#include "game/base/NumberUtil.h"
#include "game/base/Text.h"
#include "game/base/TextUtil.h"
#include "game/data/database/Transaction.h"
#include "game/data/food/FoodManager.h"
#include "game/data/items/ConsumableItemManager.h"
#include "game/data/master/Draws.h"
#include "game/data/player/E.h"
#include "game/data/system/OtherParameter.h"
#include "game/data/system/TimeData.h"

namespace bramfin {
namespace {

constexpr int kFirstLeagueWithTreasure = 2;

} // namespace

HomeTreasure::HomeTreasure(const MasterRecord& record)
    : id_(record.getInt("id")),
      freq_(record.getInt("freq")),
      num_(record.getInt("num")),
      genreId_(record.getInt("genre_id")) {}

HomeTreasureManager* HomeTreasureManager::instance_ = nullptr;

HomeTreasureManager* HomeTreasureManager::getInstance() {
    if (!instance_)
        instance_ = new HomeTreasureManager;
    return instance_;
}

// The rows go with the catalogue that owns them, so a manager that is destroyed leaks none.
HomeTreasureManager::~HomeTreasureManager() {
    // Without this `getInstance` would go on returning the destroyed manager; with it the next
    // call builds and loads a new one.
    instance_ = nullptr;
}

// The wait is over at exactly the set duration. A last time of 0, as the treasure-calling skill
// writes it, makes the wait as long as the whole Unix clock, so only the league can still hold the
// treasure back.
bool HomeTreasureManager::isTreasureDue() const {
    const UnixTime waited = WallClock::now() - TimeData().getLastHomeTreasureTime();
    return E::getInstance()->getLeagueId() >= kFirstLeagueWithTreasure &&
           waited >= OtherParameter::getInstance()->getTreasureDurationSec().get();
}

HomeTreasure* HomeTreasureManager::drawTreasure() const {
    return drawByFreq(getTreasures());
}

// A kind that no case handles gives nothing, yet still restarts the wait.
bool HomeTreasureManager::grantTreasure(HomeTreasure& treasure) const {
    Transaction transaction;
    E* player = E::getInstance();
    switch (treasure.getGenreId()) {
    case HomeTreasure::Coins: {
        // A coin base of 150 and a row number of 3 ask for 450 coins; the cast drops any fraction.
        const auto coins = static_cast<int>(player->getCoinBase() * treasure.getNum());
        // Keeps what `addCoin` reports, not what was asked for, so the message shows the same
        // figure.
        treasure.setGrantedAmount(player->addCoin(coins, CoinSource::Treasure, 0, true));
        break;
    }
    case HomeTreasure::Food:
        FoodManager::getInstance()->addFoodsToPond(treasure.getNum(), true);
        break;
    case HomeTreasure::Dia:
        player->addDia(treasure.getNum(), false, true);
        break;
    case HomeTreasure::TrainingPointItems:
        if (ConsumableItem* item = ConsumableItemManager::getInstance()->getTrainingPointItem())
            item->addOwnNum(treasure.getNum());
        break;
    }
    TimeData().setLastHomeTreasureTime(WallClock::now());
    return transaction.commit();
}

// For coins, call it after `grantTreasure`: until then the granted amount of a fresh row is 0.
std::string HomeTreasureManager::getRewardMessage(const HomeTreasure& treasure) const {
    switch (treasure.getGenreId()) {
    case HomeTreasure::Coins: {
        const std::string coins = TextUtil::replaceIntPlaceholder(text("common_bonus_popup_coin", "コイン %d枚"),
                                                                  NumberUtil::formatCoin(treasure.getGrantedAmount()));
        return treasure.isCoinHeap() ? text("home_treasure_get_coin_2", "やったー！山盛りのコインだ！") + "\n" + coins
                                     : coins;
    }
    case HomeTreasure::Food:
        return text("home_treasure_get_food", "たべものが\nたくさんでてきた！");
    case HomeTreasure::TrainingPointItems:
        return format(text("home_treasure_get_bramcola", "ブラムコーラを%d個\n手に入れた！\n(未実装)"),
                      treasure.getNum());
    // Dia and unknown kinds end here.
    default:
        return {};
    }
}

} // namespace bramfin
