/*
 * Writes sessions, events, spends, purchases and the rank as lines of text to the analytics log,
 * all through record, which silently drops an entry without consent. The flag for sessions and
 * events starts as false, so these are lost until init or allowAndStart has set it.
 */
#include "game/services/reporting/AnalyticsUtils.h"

#include "engine/io/MD5.h"
#include "game/base/Settings.h"
#include "game/base/Text.h"
#include "game/data/system/SystemData.h"
#include "game/platform/CappedLog.h"

namespace bramfin::AnalyticsUtils {
namespace {

bool allowed = false;

void record(bool consent, std::string_view entry) {
    if (consent)
        kAnalyticsLog.write(entry);
}

bool isAllowedNow() {
    return SystemData().isAnalyticsAllowed();
}

} // namespace

void init() {
    allowed = isAllowedNow();
}

// Changes only the flag in memory. Spends, purchases and the rank still follow the save, so the
// consent has to be stored there as well.
void allowAndStart() {
    allowed = true;
    start();
}

void start() {
    // The digest tells applications apart, and keeps their keys out of the log.
    record(allowed, "session start " + rill::MD5::digestHex(Settings::current().analyticsKey).substr(0, 8));
}

void stop() {
    record(allowed, "session stop");
}

void trackEvent(std::string_view category, std::string_view name) {
    record(allowed, format("event %s %s", category, name));
}

void trackSpend(std::string_view category, std::string_view name, int dia) {
    record(isAllowedNow(), format("spend %s %s %d", category, name, dia));
}

void trackPurchase(std::string_view productId, double price, std::string_view currencyCode) {
    record(isAllowedNow(), format("purchase %s %.2f %s", productId, price, currencyCode));
}

void setRankProfile(int rank) {
    record(isAllowedNow(), format("profile RANK %d", rank));
}

} // namespace bramfin::AnalyticsUtils
