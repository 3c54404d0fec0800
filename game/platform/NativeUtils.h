#pragma once

#include <string>

namespace bramfin::NativeUtils {

/// Such as "1.0.0".
std::string getAppVersionShort();

void copyToClipboard(const std::string& text);

/// A passing notice. This platform draws none, so it only reaches the log.
void showToast(const std::string& message);

} // namespace bramfin::NativeUtils
