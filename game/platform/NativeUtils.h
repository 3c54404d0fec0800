#pragma once

#include <string>

namespace bramfin::NativeUtils {

/// Such as "1.0.0".
std::string getAppVersionShort();

void copyToClipboard(const std::string& text);

/// What this platform adds to the save's key: nothing.
std::string getPlatformString();

/// A passing notice, which this platform does not show.
void showToast(const std::string& message);

} // namespace bramfin::NativeUtils
