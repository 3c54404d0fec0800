#pragma once

#include <optional>
#include <string>

/// What sharing comes to on the desktop: the picture goes into a folder of the game's own among the user's pictures,
/// and the text onto the clipboard.
namespace bramfin::SNSBridge {

struct SavedPicture {
    std::string folder; ///< As it is shown to the user, with "~" for the home folder.
    std::string fileName;
};

/// Copies a PNG file under a new name that tells the time. Nothing where that fails.
std::optional<SavedPicture> saveImage(const std::string& imagePath);

/// Saves the picture, and if that went well puts the text, in UTF-8, on the clipboard.
std::optional<SavedPicture> showActivitySheet(const char* words, const char* imagePath);

/// The same, as the sharing flow calls it: the share type changes nothing.
std::optional<SavedPicture> showActivitySheet(int shareType, const std::string& words, const std::string& imagePath);

} // namespace bramfin::SNSBridge
