/*
 * Reads the rules below content/checks and holds the game's data and resources against them. Each
 * line is cut into words, its verb picks a handler from a table, and the handler expands the
 * subject into values and tests ids, resources, texts or animation labels for them. Resources and
 * labels that a rule names also go into the inspection's coverage, which `checkCode` reads later.
 * What goes wrong within a rule becomes a fault at that rule's line.
 */
#include "engine/io/FileUtils.h"
#include "game/base/DataUtil.h"
#include "game/base/Text.h"
#include "game/flipbook/FlipbookMainDef.h"
#include "tools/content/Checks.h"
#include "tools/content/Files.h"

#include <functional>
#include <set>

namespace bramfin::content {

namespace {

using Words = std::vector<std::string>;

/// The values that a word of a rule stands for: "1..8", "a,b,c", or "FILE:COLUMN" of the master data, whose cells may
/// be lists. Empty cells stand for nothing, and after "FILE:COLUMN?" so do zeros.
std::set<std::string> valuesOf(const std::string& word) {
    std::set<std::string> values;
    if (const auto colon = word.find(':'); colon != std::string::npos) {
        const bool optional = word.ends_with('?');
        // The length leaves out the colon and a closing "?": in "item:icon?", ten characters with
        // the colon at 4, 10 - 4 - 2 takes the four of "icon".
        const auto column = word.substr(colon + 1, word.size() - colon - (optional ? 2 : 1));
        for (const auto& record : DataUtil::loadMasterData(word.substr(0, colon) + ".json")) {
            if (!record.contains(column)) {
                throw std::runtime_error("a record lacks the column " + column);
            }
            for (auto& value : split(record.at(column).asString(), ',')) {
                if (!value.empty() && !(optional && value == "0")) {
                    values.insert(std::move(value));
                }
            }
        }
    } else if (const auto dots = word.find(".."); dots != std::string::npos) {
        // `stoi` stops at the first dot, so "1..8" starts from 1. A range that runs downwards,
        // such as "8..1", yields nothing.
        for (int number = std::stoi(word); number <= std::stoi(word.substr(dots + 2)); ++number) {
            values.insert(std::to_string(number));
        }
    } else {
        const auto listed = split(word, ',');
        values.insert(listed.begin(), listed.end());
    }
    return values;
}

/// Puts a value into a pattern, as a number where it is one so that "%02d" pads it.
std::string fill(const std::string& pattern, const std::string& value) {
    // Going through a number drops leading zeros: "7" and "007" both turn "item_%02d.png" into
    // "item_07.png". A value with any other character, even a minus sign, is filled in as text.
    return value.find_first_not_of("0123456789") == std::string::npos ? format(pattern, std::stoll(value))
                                                                      : format(pattern, value);
}

/// One line of a rules file: "VERB SUBJECT ARGUMENT...".
struct Rule {
    std::string place;
    std::string subject;
    Words arguments;
};

// An id passes if at least one argument holds it, so the values of all targets are pooled before
// the subject's are looked up.
void checkIds(Inspection& inspection, const Rule& rule) {
    std::set<std::string> known;
    for (const auto& target : rule.arguments) {
        known.merge(valuesOf(target));
    }
    for (const auto& value : valuesOf(rule.subject)) {
        if (!known.contains(value)) {
            inspection.report(rule.place, rule.subject, "dangling id " + value);
        }
    }
}

// The name is covered even when the resource is missing, so that `checkCode` does not report it
// again as lacking a rule.
void coverResource(Inspection& inspection, const std::string& place, const std::string& name) {
    inspection.requireResource(place, name);
    inspection.coverage().resources.insert(name);
}

// `require` may be a free function or a member of Inspection, since `std::invoke` calls both
// alike. Without arguments, the pattern "%s" makes each value a name by itself.
template <auto require>
void checkNames(Inspection& inspection, const Rule& rule) {
    for (const auto& value : valuesOf(rule.subject)) {
        for (const auto& pattern : rule.arguments.empty() ? Words{"%s"} : rule.arguments) {
            std::invoke(require, inspection, rule.place, fill(pattern, value));
        }
    }
}

void requireLabels(Inspection& inspection, const Rule& rule, const std::string& file,
                   std::span<const std::string> labels) {
    const rill::FileUtils* files = rill::FileUtils::getInstance();
    coverResource(inspection, rule.place, file);
    // Labels of different animations share one set, so the code check learns that some rule names
    // a label, but not for which file.
    inspection.coverage().labels.insert(labels.begin(), labels.end());
    // `coverResource` has already reported a missing file, and there is nothing to parse.
    if (!files->isFileExist(file)) {
        return;
    }
    const auto animation = Flipbook::FlipbookMainDef::parse(files->getDataFromFile(file));
    for (const auto& label : labels) {
        if (!animation.findSection(label)) {
            inspection.report(rule.place, file, "no label " + label);
        }
    }
}

/// "FILE.flb LABEL...", or "VALUES PATTERN LABEL..." for a family of animations.
void checkLabels(Inspection& inspection, const Rule& rule) {
    if (rule.subject.ends_with(".flb")) {
        requireLabels(inspection, rule, rule.subject, rule.arguments);
        return;
    }
    if (rule.arguments.empty()) {
        throw std::runtime_error("no animation is named");
    }
    // For "1..2 anim/cat_%02d.flb idle", this looks for "idle" in anim/cat_01.flb and in
    // anim/cat_02.flb.
    for (const auto& value : valuesOf(rule.subject)) {
        requireLabels(inspection, rule, fill(rule.arguments.front(), value), std::span(rule.arguments).subspan(1));
    }
}

const std::map<std::string, void (*)(Inspection&, const Rule&)> kVerbs = {
    {"id", checkIds},
    {"labels", checkLabels},
    {"resource", checkNames<coverResource>},
    {"text", checkNames<&Inspection::requireText>},
};

void checkRule(Inspection& inspection, const std::string& place, const Words& words) {
    // `checkRules` passes no empty list, so `words[0]` exists even where the line is rejected.
    if (words.size() < 2 || !kVerbs.contains(words[0])) {
        inspection.report(place, words[0], "not a rule");
        return;
    }
    // A bad number or a missing column ends this rule alone. Faults that it reported before the
    // exception stay, and the next rules still run.
    try {
        kVerbs.at(words[0])(inspection, {place, words[1], {words.begin() + 2, words.end()}});
    } catch (const std::exception& error) {
        inspection.report(place, words[1], error.what());
    }
}

} // namespace

void checkRules(Inspection& inspection) {
    for (const auto& file : filesBelow(inspection.project() / "content/checks")) {
        std::size_t number = 0;
        for (const auto& line : split(readFile(file), '\n')) {
            ++number;
            // Without a "#", `find` gives npos and `substr` keeps the whole line. Repeated spaces
            // leave empty pieces, which are erased so that a rule's words may be aligned in
            // columns.
            auto words = split(line.substr(0, line.find('#')), ' ');
            std::erase(words, "");
            if (!words.empty()) {
                checkRule(inspection, inspection.place(file, number), words);
            }
        }
    }
}

} // namespace bramfin::content
