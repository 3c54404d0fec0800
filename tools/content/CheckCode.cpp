#include "game/base/DataUtil.h"
#include "tools/content/Checks.h"
#include "tools/content/Files.h"

#include <algorithm>
#include <regex>

namespace bramfin::content {

namespace {

void requireMasterFile(Inspection& inspection, std::string_view place, std::string_view name) {
    try {
        DataUtil::loadMasterData(name);
    } catch (const std::runtime_error& error) {
        inspection.report(place, name, error.what());
    }
}

/// The name has placeholders, or is only the beginning of one.
void requireResourceRule(Inspection& inspection, std::string_view place, std::string_view name) {
    const std::regex family(std::regex_replace(std::string(name), std::regex(R"(%\d*[ds])"), "[^/]*") + ".*");
    const auto belongs = [&](const std::string& resource) { return std::regex_match(resource, family); };
    if (std::ranges::none_of(inspection.coverage().resources, belongs)) {
        inspection.report(place, name, "no rule in content/checks");
    }
}

void requireLabelRule(Inspection& inspection, std::string_view place, std::string_view label) {
    if (!inspection.coverage().labels.contains(label)) {
        inspection.report(place, label, "no rule in content/checks");
    }
}

/// A way in which the code asks for something; the pattern's first group is the name.
struct Request {
    std::regex pattern;
    std::function<void(Inspection&, std::string_view place, std::string_view name)> require;
};

/// Blanks out comment lines, which may hold examples, and keeps the line numbers.
std::string withoutComments(std::string_view source) {
    std::string code;
    for (const auto& line : split(source, '\n')) {
        const auto start = line.find_first_not_of(' ');
        code += start != std::string::npos && line.compare(start, 2, "//") == 0 ? "\n" : line + '\n';
    }
    return code;
}

} // namespace

void checkCode(Inspection& inspection) {
    const Request requests[] = {
        // The settings file lies in the user's folders.
        {std::regex(
             R"re("((?!bramfin/settings)\w[\w-]*/[\w/-]+\.(?:png|jpg|flb|plist|fnt|ttf|otf|fsh|vsh|html|json|ckb|ogg))")re"),
         &Inspection::requireResource},
        {std::regex(R"re(\bloadMasterData\((?:\w+, )?"(\w+\.json)")re"), requireMasterFile},
        {std::regex(R"re([^\w.>](?:text|getText)\(\s*"(\w+)"\s*[,)])re"), &Inspection::requireText},
        // A row of a table: a key, and its Japanese default.
        {std::regex(R"re([{,]\s*"([a-z0-9]+_\w+)",\s*"[ !#-~]*[^ -~])re"), &Inspection::requireText},
        {std::regex(R"re("(\w+/[\w/-]*%[\w/%-]+\.\w+|(?:images|particles)/[\w/-]+)")re"), requireResourceRule},
        {std::regex(R"re(\bplayAnimation\("([\w-]+)")re"), requireLabelRule},
    };
    for (const auto& file : filesBelow(inspection.project() / "game")) {
        const auto code = withoutComments(readFile(file));
        for (const auto& [pattern, require] : requests) {
            for (std::sregex_iterator match(code.begin(), code.end(), pattern), end; match != end; ++match) {
                const auto line = std::count(code.begin(), (*match)[1].first, '\n') + 1;
                require(inspection, inspection.place(file, static_cast<std::size_t>(line)), match->str(1));
            }
        }
    }
}

} // namespace bramfin::content
