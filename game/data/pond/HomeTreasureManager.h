#pragma once

#include "engine/scene/Node.h"
#include "game/data/database/Masked.h"
#include "game/data/master/Catalogue.h"

#include <string>

namespace bramfin {

/// One of the things that a treasure ball may hold.
class HomeTreasure {
public:
    enum class Genre { Coins = 1, Food = 2, Dia = 3, TrainingPointItems = 4 };

    explicit HomeTreasure(const MasterRecord& record);
    /// Virtual as the getters are, so that a row is always destroyed whole.
    virtual ~HomeTreasure() = default;

    virtual int getId() const { return id_; }
    virtual int getFreq() const { return freq_; }
    /// How many; for coins, how many times the coin base of the breeder's rank.
    virtual int getNum() const { return num_; }
    virtual Genre getGenreId() const { return genre_; }

    /// Whether this is the big find of coins, which gets more of a show.
    bool isCoinHeap() const { return genre_ == Genre::Coins && id_ == kCoinHeapId; }

    /// The coins that it last added.
    int getGrantedAmount() const { return grantedAmount_; }
    void setGrantedAmount(int coins) { grantedAmount_ = coins; }

private:
    static constexpr int kCoinHeapId = 2;

    int id_;
    MaskedInt freq_;
    MaskedInt num_;
    Genre genre_;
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
