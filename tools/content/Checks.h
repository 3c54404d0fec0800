#pragma once

#include "game/base/Localization.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bramfin::content {

/// What the checks share: the project's sources, the bundle as the game's loaders see it, and the faults found.
class Inspection {
public:
    /// Points the engine's file access at the bundle.
    Inspection(std::filesystem::path project, const std::filesystem::path& bundle);

    const std::filesystem::path& project() const { return project_; }

    /// "path:line", relative to the project. Lines count from 1.
    std::string place(const std::filesystem::path& file, std::size_t line) const;

    void report(std::string_view place, std::string_view key, std::string_view fault);
    void requireResource(std::string_view place, std::string_view logicalName);
    void requireText(std::string_view place, std::string_view key);

    /// What the rules have vouched for, so that the code can be held against it.
    struct Coverage {
        std::set<std::string> resources;
        std::set<std::string, std::less<>> labels;
    };
    Coverage& coverage() { return coverage_; }

    /// The reference for all other languages.
    const Localization::Table& english() const { return english_; }

    /// One line each: "place: key: fault".
    const std::vector<std::string>& faults() const { return faults_; }

private:
    std::filesystem::path project_;
    Localization::Table english_;
    Coverage coverage_;
    std::vector<std::string> faults_;
};

/// A language's texts from the bundle; none when it is not shipped.
Localization::Table loadTexts(Language language);

/// Lines that the loader would drop, keys defined twice with different texts, and for each language the keys it lacks,
/// placeholders unlike the English ones, and characters that its font cannot draw.
void checkStrings(Inspection& inspection);

/// Resources, master files and text keys that the game's code spells out in full. A resource name that it puts
/// together, and a label that it plays, must have a rule, so this comes after `checkRules`.
void checkCode(Inspection& inspection);

/// The rules of content/checks/, which cover ids and the names that are put together at run time.
void checkRules(Inspection& inspection);

} // namespace bramfin::content
