/*
 * Holds what the checks have in common: it directs file access to the bundle, loads the English
 * reference and collects faults as finished lines. Faults do not interrupt a check, so one run can
 * report many.
 */
#include "tools/content/Checks.h"

#include "engine/io/FileUtils.h"
#include "engine/io/FileUtilsApple.h"
#include "game/base/Text.h"

namespace bramfin::content {

Inspection::Inspection(std::filesystem::path project, const std::filesystem::path& bundle)
    : project_(std::move(project)) {
    // The order matters: `loadTexts` reads through the same file access, so the root must be set
    // and the cached entries purged before it.
    rill::FileUtilsApple::setBundleRoot(std::filesystem::absolute(bundle).native());
    rill::FileUtils::getInstance()->purgeCachedEntries();
    english_ = loadTexts(Language::English);
}

std::string Inspection::place(const std::filesystem::path& file, std::size_t line) const {
    return format("%s:%d", file.lexically_relative(project_).native(), line);
}

void Inspection::report(std::string_view place, std::string_view key, std::string_view fault) {
    faults_.push_back(format("%s: %s: %s", place, key, fault));
}

void Inspection::requireResource(std::string_view place, std::string_view logicalName) {
    if (!rill::FileUtils::getInstance()->isFileExist(logicalName)) {
        report(place, logicalName, "not in the bundle");
    }
}

void Inspection::requireText(std::string_view place, std::string_view key) {
    if (!english_.contains(key)) {
        report(place, key, "no English text");
    }
}

Localization::Table loadTexts(Language language) {
    const auto file = rill::FileUtils::getInstance()->getDataFromFile(Localization::getStringFilePath(language));
    // The packer encodes localized_strings with this same function, so applying it again must
    // restore the text.
    return Localization::parse(Localization::applyCipher(rill::asText(file)));
}

} // namespace bramfin::content
