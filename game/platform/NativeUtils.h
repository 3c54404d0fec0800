#pragma once

#include "engine/core/Log.h"

#include <string>

namespace bramfin::NativeUtils {

/// A passing notice. This platform draws none, so it only reaches the log.
inline void showToast(const std::string& message) {
    rill::log("%s", message.c_str());
}

} // namespace bramfin::NativeUtils
