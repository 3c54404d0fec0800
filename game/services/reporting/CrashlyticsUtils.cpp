/*
 * Writes launches, log messages, keys, user ids and uncaught exceptions to the crash log, one
 * entry per call. After start, a terminate handler adds the last entry before the process ends.
 */
#include "game/services/reporting/CrashlyticsUtils.h"

#include "game/base/Text.h"
#include "game/data/player/E.h"
#include "game/data/system/SystemData.h"
#include "game/platform/CappedLog.h"
#include "game/platform/NativeUtils.h"

#include <exception>

namespace bramfin::CrashlyticsUtils {
namespace {

// Rethrowing is the way to reach the exception's type and its text. Terminate can also be called
// with no exception in flight; then nothing is written.
void logUncaughtException() {
    try {
        if (const auto uncaught = std::current_exception())
            std::rethrow_exception(uncaught);
    } catch (const std::exception& error) {
        kCrashLog.write(format("crash %s", error.what()));
    } catch (...) {
        kCrashLog.write("crash");
    }
}

} // namespace

void start() {
    kCrashLog.write("launch " + NativeUtils::getAppVersionShort());
    // The static initialiser installs the handler once, even if start is called again. A second
    // installation would return this same handler as the usual one, and it would then call itself
    // without end.
    static const std::terminate_handler usualEnd = std::set_terminate([] {
        logUncaughtException();
        usualEnd();
    });
}

void setLog(std::string_view message) {
    // The reporter's log lines name the function and line that wrote them.
    kCrashLog.write(
        format("log %s line %d $ %s", "static void CrashlyticsUtils::setLog(const std::string &)", 24, message));
}

void setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void setString(std::string_view key, std::string_view value) {
    kCrashLog.write(format("key %s %s", key, value));
}

void setUserId(std::string_view id) {
    kCrashLog.write(format("user %s", id));
}

void setUserKeys() {
    const SystemData system;
    setInt("rank", E::getInstance()->getBreederRank());
    setInt("lastUnlockId", E::getInstance()->getLastUnlockedId());
    setString("db_version", system.getDatabaseVersion());
    setString("backupId", system.getBackupId());
    setString("supportId", system.getSupportId());
    // Without a support id the key is still logged, with an empty value, but no user entry is
    // made.
    if (!system.getSupportId().empty())
        setUserId(system.getSupportId());
}

} // namespace bramfin::CrashlyticsUtils
