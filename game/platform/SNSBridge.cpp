#include "game/platform/SNSBridge.h"

#include "engine/platform/Device.h"
#include "game/base/Text.h"
#include "game/base/TextUtil.h"
#include "game/base/WallClock.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace bramfin::SNSBridge {

namespace {

namespace fs = std::filesystem;

/// Empty unless the variable holds an absolute path.
std::string folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

/// The desktop names the user's folders in a file with lines such as XDG_PICTURES_DIR="$HOME/Bilder".
fs::path findPicturesFolder() {
    if (const std::string chosen = folderIn("XDG_PICTURES_DIR"); !chosen.empty())
        return chosen;
    const std::string home = folderIn("HOME");
    const std::string config = folderIn("XDG_CONFIG_HOME");
    std::ifstream userFolders((config.empty() ? home + "/.config" : config) + "/user-dirs.dirs");

    constexpr std::string_view kPrefix = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(userFolders, line);) {
        if (line.starts_with(kPrefix))
            return TextUtil::replaceAll(line.substr(kPrefix.size(), line.rfind('"') - kPrefix.size()), "$HOME", home);
    }
    return fs::path(home) / "Pictures";
}

std::string abbreviated(const std::string& folder) {
    const std::string home = folderIn("HOME");
    return !home.empty() && folder.starts_with(home + "/") ? "~" + folder.substr(home.size()) : folder;
}

} // namespace

std::optional<SavedPicture> saveImage(const std::string& imagePath) {
    const fs::path folder = findPicturesFolder() / "Bramfin";
    std::error_code error;
    if (!folder.is_absolute() || (fs::create_directories(folder, error), error))
        return {};

    const LocalTime now = WallClock::localNow();
    const std::string stem =
        format("%d-%02d-%02d_%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute, now.second);
    std::string name = stem + ".png";
    for (int copy = 2; fs::exists(folder / name, error); ++copy)
        name = format("%s_%d.png", stem, copy);
    if (!fs::copy_file(imagePath, folder / name, error))
        return {};
    return SavedPicture{abbreviated(folder), name};
}

std::optional<SavedPicture> showActivitySheet(const std::string& words, const std::string& imagePath) {
    auto saved = saveImage(imagePath);
    if (saved && !rill::Device::setClipboardText(TextUtil::convertNewlines(words)))
        return {};
    return saved;
}

} // namespace bramfin::SNSBridge
