#pragma once

#include <string_view>

/// The crash log: what went wrong, and the facts that help to tell why. Keep secrets out of it.
namespace bramfin::CrashlyticsUtils {

/// Opens this launch's part of the log, and has an exception that nobody catches end up in it.
void start();

void setLog(std::string_view message);
void setInt(std::string_view key, int value);
void setString(std::string_view key, std::string_view value);
void setUserId(std::string_view id);

/// Records the player's progress and ids.
void setUserKeys();

} // namespace bramfin::CrashlyticsUtils
