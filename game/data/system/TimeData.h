/*
 * Stores moments as text under string keys and answers repeated reads from a map in memory. The
 * named getters and setters, and the pair for a single creature, all pass through getTime and
 * setTime, so saving and caching are decided in one place. The map is good for one cache revision
 * only: both paths call forgetOutdated before they touch it, and a value enters it only after a
 * read or write that went through. checkDeviceTime uses one of the keys as a high-water mark of
 * the clock.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/base/WallClock.h"
#include "game/data/database/SQLiteBase.h"

#include <map>
#include <string>
#include <string_view>

namespace bramfin {

/// The moments from which everything that comes with time is counted. One that was never stored reads as 0. Times
/// are 64-bit, so that moments after January 2038 are kept too.
class TimeData : public SQLiteBase, public rill::Ref {
public:
    static TimeData* create() { return rill::make<TimeData>(); }
    TimeData() : SQLiteBase("time_data") {}
    bool init() { return true; }

    // These strings are part of the save, being the names under which the times are written. If
    // one is changed, a time already saved under the old name is no longer found and reads as 0,
    // as if it had never been stored.
    static constexpr std::string_view kStaminaUsedTime = "stamina_used_time";
    static constexpr std::string_view kCompetitionPointUsedTime = "competition_point_used_time";
    static constexpr std::string_view kFoodIncreasedTime = "food_increased_time";
    static constexpr std::string_view kLastHomeTreasureTime = "last_home_treasure_time";
    static constexpr std::string_view kHomeRandomEventBaseTime = "home_random_event_base_time";
    static constexpr std::string_view kItemVpUpEndTime = "item_vp_up_end_time";
    static constexpr std::string_view kLastLoginTimeForAchievement = "last_login_time_for_achievement";
    static constexpr std::string_view kLastTidewispFeverTime = "last_tidewisp_fever_time";
    static constexpr std::string_view kLastRankingMeasurementTime = "last_ranking_measurement_time";
    static constexpr std::string_view kLastDiaMachineTime = "last_dia_machine_time";
    static constexpr std::string_view kLastDiaMachineNotifTime = "last_dia_machine_notif_time";
    static constexpr std::string_view kLastBackupTime = "last_backup_time";
    static constexpr std::string_view kDiaShopSpecialItemLimitTime = "dia_shop_special_item_limit_time";
    // checkDeviceTime moves this forward only. With 10000 stored, a clock at 8200 is 1800 behind
    // and passes silently, while one at 8199 raises the warning; in both cases 10000 stays.
    static constexpr std::string_view kLocalDeviceTime = "local_device_time";

    // Returns the entry in times_ if there is one, else parses the saved text. The result is kept
    // only if the revision is the same after the read as before it: had it moved from 5 to 6, the
    // caller would still get the value, but the next call would read again.
    UnixTime getTime(std::string_view key) const;
    // On false the new time has not entered times_ either, so a caller must not count from it.
    bool setTime(UnixTime time, std::string_view key);

    UnixTime getStaminaUsedTime() const { return getTime(kStaminaUsedTime); }
    bool setStaminaUsedTime(UnixTime time) { return setTime(time, kStaminaUsedTime); }
    UnixTime getCompetitionPointUsedTime() const { return getTime(kCompetitionPointUsedTime); }
    bool setCompetitionPointUsedTime(UnixTime time) { return setTime(time, kCompetitionPointUsedTime); }
    UnixTime getFoodIncreasedTime() const { return getTime(kFoodIncreasedTime); }
    bool setFoodIncreasedTime(UnixTime time) { return setTime(time, kFoodIncreasedTime); }
    UnixTime getLastHomeTreasureTime() const { return getTime(kLastHomeTreasureTime); }
    bool setLastHomeTreasureTime(UnixTime time) { return setTime(time, kLastHomeTreasureTime); }
    UnixTime getHomeRandomEventBaseTime() const { return getTime(kHomeRandomEventBaseTime); }
    bool setHomeRandomEventBaseTime(UnixTime time) { return setTime(time, kHomeRandomEventBaseTime); }
    UnixTime getItemVpUpEndTime() const { return getTime(kItemVpUpEndTime); }
    bool setItemVpUpEndTime(UnixTime time) { return setTime(time, kItemVpUpEndTime); }
    UnixTime getLastLoginTimeForAchievement() const { return getTime(kLastLoginTimeForAchievement); }
    bool setLastLoginTimeForAchievement(UnixTime time) { return setTime(time, kLastLoginTimeForAchievement); }
    UnixTime getLastTidewispFeverTime() const { return getTime(kLastTidewispFeverTime); }
    bool setLastTidewispFeverTime(UnixTime time) { return setTime(time, kLastTidewispFeverTime); }
    UnixTime getLastRankingMeasurementTime() const { return getTime(kLastRankingMeasurementTime); }
    bool setLastRankingMeasurementTime(UnixTime time) { return setTime(time, kLastRankingMeasurementTime); }
    UnixTime getLastDiaMachineTime() const { return getTime(kLastDiaMachineTime); }
    bool setLastDiaMachineTime(UnixTime time) { return setTime(time, kLastDiaMachineTime); }
    UnixTime getLastDiaMachineNotifTime() const { return getTime(kLastDiaMachineNotifTime); }
    bool setLastDiaMachineNotifTime(UnixTime time) { return setTime(time, kLastDiaMachineNotifTime); }
    UnixTime getLastBackupTime() const { return getTime(kLastBackupTime); }
    bool setLastBackupTime(UnixTime time) { return setTime(time, kLastBackupTime); }
    UnixTime getDiaShopSpecialItemLimitTime() const { return getTime(kDiaShopSpecialItemLimitTime); }
    bool setDiaShopSpecialItemLimitTime(UnixTime time) { return setTime(time, kDiaShopSpecialItemLimitTime); }
    UnixTime getLocalDeviceTime() const { return getTime(kLocalDeviceTime); }
    bool setLocalDeviceTime(UnixTime time) { return setTime(time, kLocalDeviceTime); }

    /// When a support creature last used its skill.
    UnixTime getLastFeverTime(int zelkieId) const;
    // The id is made part of the key, so each creature has an entry of its own.
    bool setLastFeverTime(UnixTime time, int zelkieId);

    /// Remembers the latest time seen, and raises the warning in SystemData when the clock is well behind it.
    void checkDeviceTime();

private:
    /// This accessor's own record of the times it has read or written, by the digest of the key.
    mutable std::map<std::string, UnixTime> times_;
    // The revision that the entries in times_ belong to. Both are mutable because the const
    // getTime fills and clears the map.
    mutable unsigned revision_ = getCacheRevision();

    // Has to run before times_ is searched or added to, or a time from an undone transaction could
    // be returned.
    void forgetOutdated() const;
};

} // namespace bramfin
