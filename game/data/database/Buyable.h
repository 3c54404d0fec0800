#pragma once

#include "game/data/database/SQLiteBase.h"

#include <cstdint>
#include <string>

namespace bramfin {

/// A master record that the player can buy, with its level in a table of the save. Level 0 is "not owned".
class Buyable : public SQLiteBase {
public:
    enum class Kind { Other = 0, Food = 1, Training = 2, Decoration = 3, ConsumableItem = 4 };

    /// The level after the first purchase.
    static constexpr int kBaseLevel = 1;

    /// Name and description are already translated.
    Buyable(std::string tableName, Kind kind, int typeId, std::string name, std::string description,
            int shopOrderId = 0);
    virtual ~Buyable() = default;

    // In the order of the record's operations.

    virtual int getTypeId() const { return typeId_; }
    virtual std::string getName() const { return name_; }
    virtual std::string getDesc() const { return description_; }
    virtual int getShopOrderId() const { return shopOrderId_; }
    virtual Kind getKind() const { return kind_; }
    virtual int getUnlockBreederRank() const { return 0; }

    /// Records one purchase. Paying for it is the caller's part of the same transaction.
    virtual bool levelUp();

    /// The price of the next purchase.
    virtual int getPrice() const = 0;
    virtual bool isShownInShop() const = 0;
    virtual bool isOwned() const { return getLevel() >= baseLevel_; }

    /// Compares with the player's coins; what is sold for dia overrides this.
    virtual bool canAfford() const;

    virtual bool isPreviousTypeOwned() const { return getLevelOf(typeId_ - 1) >= baseLevel_; }
    virtual std::string getExtraText() const { return {}; }
    virtual bool isMaxLevel() const { return false; }

    /// How far the level is between two of its steps, from 0 to 1.
    virtual float getLevelProgress() const { return 0; }

    virtual bool isUnlockedByPrevious() const { return true; }
    virtual Buyable* getPreviousRecord() const { return nullptr; }

    /// The power that the record gives now, what the next level adds, and their sum.
    virtual std::uint64_t getCurrentValue() const { return 0; }
    virtual std::uint64_t getNextValueGain() const { return 0; }
    virtual std::uint64_t getNextValue() const { return 0; }

    int getLevel() const { return getLevelOf(typeId_); }
    int getLevelOf(int typeId) const;
    int getBaseLevel() const { return baseLevel_; }

private:
    int typeId_;
    std::string name_;
    std::string description_;
    int shopOrderId_;
    Kind kind_;
    int baseLevel_ = kBaseLevel;
};

} // namespace bramfin
