#include "game/data/system/TimeData.h"

#include "game/base/NumberUtil.h"
#include "game/data/database/Transaction.h"
#include "game/data/system/SystemData.h"

namespace bramfin {
namespace {

constexpr std::string_view kLastFeverTime = "last_fever_time_zelkie";

/// How far the clock may go back, as when it is corrected, before the player is warned.
constexpr int kToleratedSeconds = 1800;

} // namespace

UnixTime TimeData::getTime(std::string_view key) const {
    forgetOutdated();
    const std::string cacheKey = makeCacheKey(key);
    if (const auto found = times_.find(cacheKey); found != times_.end())
        return found->second;
    const unsigned revision = getCacheRevision();
    const UnixTime time = NumberUtil::parseLongLong(getString(key));
    // A read that failed is not kept, so that it is tried again.
    if (getCacheRevision() == revision)
        times_[cacheKey] = time;
    return time;
}

/// A time that could not be saved is not kept either: the accessor would go on counting from a moment that the save
/// does not have.
bool TimeData::setTime(UnixTime time, std::string_view key) {
    if (!setString(key, std::to_string(time)))
        return false;
    forgetOutdated();
    times_[makeCacheKey(key)] = time;
    return true;
}

// A save that was replaced, or a transaction that was undone, leaves the times read before it behind.
void TimeData::forgetOutdated() const {
    if (revision_ != getCacheRevision())
        times_.clear();
    revision_ = getCacheRevision();
}

UnixTime TimeData::getLastFeverTime(int zelkieId) const {
    return getTime(makeIdKey(kLastFeverTime, zelkieId));
}

bool TimeData::setLastFeverTime(UnixTime time, int zelkieId) {
    return setTime(time, makeIdKey(kLastFeverTime, zelkieId));
}

void TimeData::checkDeviceTime() {
    Transaction transaction;
    const UnixTime latestSeen = getLocalDeviceTime();
    const UnixTime now = WallClock::now();
    if (now >= latestSeen)
        setLocalDeviceTime(now);
    else if (latestSeen - now > kToleratedSeconds)
        SystemData().setDeviceTimeWarning(1);
    transaction.commit();
}

} // namespace bramfin
