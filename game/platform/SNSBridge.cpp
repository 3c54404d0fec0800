#include "game/platform/SNSBridge.h"

#include "engine/platform/Device.h"
#include "game/base/Notifications.h"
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

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// "%C3%A9" becomes "é". A percent sign that starts no escape stays as it is, so that a name such as "100%" is kept.
std::string withoutPercentEscapes(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = text[i] == '%' && i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(text[i + 2]) : -1;
        if (low < 0) {
            plain += text[i];
            continue;
        }
        plain += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return plain;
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

std::optional<SavedPicture> showActivitySheet(const char* words, const char* imagePath) {
    auto saved = imagePath ? saveImage(imagePath) : std::nullopt;
    if (saved && !rill::Device::setClipboardText(TextUtil::convertNewlines(withoutPercentEscapes(words ? words : ""))))
        saved.reset();
    // A desktop has no sheet of social apps: its share is the saved picture and the words ready to paste, so it is
    // announced as a share completed, where the sheet would not count its own save and copy activities. Unlike the
    // sheet, that can fail, and the failure is announced as the sheet's error.
    post(notif::kSNSShare, rill::ValueMap{{"result", rill::Value(saved ? -1 : 9999)}});
    return saved;
}

std::optional<SavedPicture> showActivitySheet(int /*shareType*/, const std::string& words,
                                              const std::string& imagePath) {
    return showActivitySheet(words.c_str(), imagePath.c_str());
}

} // namespace bramfin::SNSBridge
