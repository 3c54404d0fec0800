#pragma once

#include "game/data/database/Masked.h"
#include "game/data/database/SQLiteBase.h"

#include <cstdint>

namespace bramfin {

/// The late game: the extra leagues that follow the last normal one, and the candy gauge that takes the breeder's
/// exp after the last rank. The gauge posts the same events as the rank's.
class Y : public SQLiteBase {
public:
    static constexpr int kFirstExtraLeagueId = 101;

    static Y* getInstance();

    static constexpr SaveKey<int> kExtraLeagueFlag{"extra_league_flag"};
    static constexpr SaveKey<int> kExtraLeagueId{"extra_league_id"};
    static constexpr SaveKey<std::uint64_t> kExpForCandy{"exp_for_candy"};
    /// Exp that is gained but has not yet passed through the gauge.
    static constexpr SaveKey<std::uint64_t> kExpDiffForGageAnimation{"exp_diff_for_gage_animation"};

    virtual bool setExtraLeagueFlag(int value) { return set(kExtraLeagueFlag, value); }
    virtual void setExtraLeagueFlagCache(int value) { setCache(kExtraLeagueFlag, value); }
    virtual void clearExtraLeagueFlagCache() { clearCache(kExtraLeagueFlag); }
    virtual int getExtraLeagueFlag() const { return get(kExtraLeagueFlag); }
    virtual int fetchExtraLeagueFlag() const { return fetch(kExtraLeagueFlag); }
    virtual int getExtraLeagueId() const { return get(kExtraLeagueId); }
    virtual int fetchExtraLeagueId() const { return fetch(kExtraLeagueId); }
    virtual bool setExtraLeagueId(int value) { return set(kExtraLeagueId, value); }
    virtual void setExtraLeagueIdCache(int value) { setCache(kExtraLeagueId, value); }
    virtual void clearExtraLeagueIdCache() { clearCache(kExtraLeagueId); }
    virtual bool setExpForCandy(std::uint64_t value) { return set(kExpForCandy, value); }
    virtual void setExpForCandyCache(std::uint64_t value) { setCache(kExpForCandy, value); }
    virtual void clearExpForCandyCache() { clearCache(kExpForCandy); }
    virtual std::uint64_t getExpForCandy() const { return get(kExpForCandy); }
    virtual std::uint64_t fetchExpForCandy() const { return fetch(kExpForCandy); }
    virtual std::uint64_t getExpDiffForGageAnimation() const { return get(kExpDiffForGageAnimation); }
    virtual std::uint64_t fetchExpDiffForGageAnimation() const { return fetch(kExpDiffForGageAnimation); }
    virtual bool setExpDiffForGageAnimation(std::uint64_t value) { return set(kExpDiffForGageAnimation, value); }
    virtual void setExpDiffForGageAnimationCache(std::uint64_t value) { setCache(kExpDiffForGageAnimation, value); }
    virtual void clearExpDiffForGageAnimationCache() { clearCache(kExpDiffForGageAnimation); }

    bool isExtraLeague() const { return getExtraLeagueFlag() == 1; }
    bool startExtraLeague();
    bool endExtraLeague() { return setExtraLeagueFlag(0); }

    /// The candy that a full gauge gives.
    static int getCandyReward();
    std::uint64_t getCandyExp() const { return getExpForCandy(); }
    std::uint64_t getCandyExpMax() const { return static_cast<std::uint64_t>(gaugeSize_.get()); }

    /// Scales the exp by its bonus and leaves it pending.
    bool addCandyExp(std::uint64_t amount);

    /// Puts exp straight into the gauge, unscaled and unannounced.
    bool addToCandyExp(std::uint64_t amount);

    /// Applies pending exp up to one full gauge, with its rewards. True when the gauge was filled.
    bool applyExpToGage();
    void applyAllExpToGage();

    /// What a full gauge gives: the training points, the competition point and the candy.
    static void giveGaugeRewards();

private:
    Y();
    ~Y() = default;

    /// The exp of a full gauge, as the tuning values gave it when the game started.
    MaskedInt64 gaugeSize_;
};

} // namespace bramfin
