/*
 * Answers the game's calls to the platform with little behind them; text reaches the clipboard
 * only while a shell service is installed.
 */
#include "game/platform/NativeUtils.h"

#include "engine/platform/Service.h"
#include "engine/platform/Shell.h"

namespace bramfin::NativeUtils {

std::string getAppVersionShort() {
    return BRAMFIN_VERSION;
}

void copyToClipboard(const std::string& text) {
    if (auto* shell = rill::Service<rill::Shell>::get())
        shell->setClipboardText(text);
}

std::string getPlatformString() {
    return {};
}

void showToast(const std::string&) {}

} // namespace bramfin::NativeUtils
