#pragma once

#include "engine/scene/Node.h"
#include "game/data/database/Masked.h"
#include "game/data/master/Catalogue.h"

#include <string>

namespace bramfin {

/// One of the things that a treasure ball may hold.
/// Nothing derives from a row, so the rows that the catalogue owns are deleted as what they are.
class HomeTreasure final {
public:
    /// The kinds of reward, as the rows number them; a row of any other kind gives nothing.
    enum Genre : int { Coins = 1, Food = 2, Dia = 3, TrainingPointItems = 4 };

    explicit HomeTreasure(const MasterRecord& record);

    virtual int getId() const { return id_; }
    virtual int getFreq() const { return freq_; }
    /// How many; for coins, how many times the coin base of the breeder's rank.
    virtual int getNum() const { return num_; }
    virtual int getGenreId() const { return genreId_; }

    /// Whether this is the big find of coins, which gets more of a show.
    bool isCoinHeap() const { return genreId_ == Coins && id_ == kCoinHeapId; }

    /// The coins that it last added.
    int getGrantedAmount() const { return grantedAmount_; }
    void setGrantedAmount(int coins) { grantedAmount_ = coins; }

private:
    static constexpr int kCoinHeapId = 2;

    int id_;
    MaskedInt freq_;
    MaskedInt num_;
    int genreId_;
    int grantedAmount_ = 0;
};

/// When a treasure turns up in the pond, and what opening it gives.
class HomeTreasureManager : public rill::Node {
public:
    static HomeTreasureManager* getInstance();
    ~HomeTreasureManager() override;

    void loadData() { treasures_.load("treasure_data.json"); }

    /// The rows, in the order of the file.
    virtual std::vector<HomeTreasure*> getTreasures() const { return treasures_.all(); }

    bool isTreasureDue() const;

    /// Null when the table is empty.
    HomeTreasure* drawTreasure() const;

    /// Gives the reward and restarts the wait, in one transaction.
    bool grantTreasure(HomeTreasure& treasure) const;

    /// Empty for dia, whose popup has its own words.
    std::string getRewardMessage(const HomeTreasure& treasure) const;

private:
    HomeTreasureManager() { loadData(); }

    static HomeTreasureManager* instance_;
    Catalogue<HomeTreasure> treasures_;
};

} // namespace bramfin
