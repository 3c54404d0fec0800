/*
 * Turns the words of a script command into conditions, each a pair of closures: one tells whether
 * it holds, the other describes the present state. Words are consumed while parsing, and the
 * closures read the game's state anew at each call, so a condition can be tested repeatedly.
 * Values to compare with are fixed during parsing. They may come from files in the writable
 * folder, which `rememberValue` writes and `recall` reads back.
 */
#include "tools/play/Conditions.h"

#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "game/base/Text.h"
#include "game/base/WallClock.h"
#include "game/data/database/SQLiteBase.h"
#include "tools/play/Player.h"
#include "tools/play/Screen.h"

#include <malloc.h>

#include <fstream>
#include <iomanip>

namespace bramfin::play {
namespace {

using Value = SavedValue::Value;
using Comparison = std::function<bool(const Value&, const Value&)>;

std::string inHome(const std::string& name) {
    return rill::FileUtils::getInstance()->getWritablePath() + name;
}

Value recall(const std::string& name) {
    std::string line;
    if (!std::getline(std::ifstream(inHome(name)), line))
        throw Failure(format("nothing is remembered as %s", name));
    // The stored line goes through the same parser as a script, which is why `rememberValue` puts
    // texts in quotes.
    Command remembered(line);
    return parseValue(remembered);
}

Value parseOperand(Command& command) {
    if (command.nextIsText())
        return command.word();
    // The time is taken while parsing, so a condition tested repeatedly keeps comparing with the
    // same moment.
    if (command.accept("now"))
        return WallClock::now();
    // `word` is called on a copy to look ahead without consuming. The "$" stays part of the name,
    // as it is part of the file's name.
    return Command(command).word().starts_with('$') ? recall(command.word()) : command.integer64();
}

Comparison parseComparison(Command& command) {
    // Values are variants, so a number and a text are never equal, whatever they contain.
    static const std::map<std::string, Comparison> comparisons{
        {"==", std::equal_to()},   {"!=", std::not_equal_to()}, {"<", std::less()},
        {"<=", std::less_equal()}, {">", std::greater()},       {">=", std::greater_equal()},
    };
    const auto found = comparisons.find(command.word());
    if (found == comparisons.end())
        throw Failure("one of == != < <= > >= belongs here");
    return found->second;
}

/// What the process has taken from the heap and not given back. Unlike the resident size, this does not count
/// what the allocator keeps for later, whose amount follows the threads' timing and so the machine's load.
std::int64_t heapMegabytes() {
    // Large blocks that the allocator maps directly are counted in `hblkhd` and not in `uordblks`,
    // so both are added. The division rounds down to whole megabytes.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>((heap.uordblks + heap.hblkhd) / (1024 * 1024));
}

Condition parseSavedCondition(Command& command) {
    const auto read = parseReading(command);
    const Comparison compare = parseComparison(command);
    const Value wanted = parseValue(command);
    const auto holds = [=] {
        // A text that was never stored reads as the number 0.
        const Value value = read();
        // When a text is wanted, a 0 is replaced by an empty text, so that `== ""` can hold for
        // it. If the wanted value is a number, the 0 stays as it is.
        return compare(value == Value(0) && wanted.index() != value.index() ? Value("") : value, wanted);
    };
    return {holds, [=] { return format("the value is %s\n", SavedValue::toText(read())); }};
}

Condition parseFileCondition(Command& command) {
    const std::string path = inHome(command.word());
    // An unquoted word is left alone, as it may be the "or" of the next condition. Without a text,
    // `wanted` is empty and is found in any content, so the file just has to exist.
    const std::string wanted = command.nextIsText() ? command.word() : std::string();
    const auto* files = rill::FileUtils::getInstance();
    return {[=] { return files->isFileExist(path) && files->getStringFromFile(path).find(wanted) != path.npos; },
            [=] { return files->getStringFromFile(path); }};
}

/// The save's own check of its pages, indices and constraints: "ok", or what it found wrong.
std::string checkSave() {
    std::string report;
    SQLiteBase::query("PRAGMA integrity_check", {},
                      [&](const SQLiteStatement& row) { report += (report.empty() ? "" : "\n") + row.columnText(0); });
    return report;
}

Condition onScreen(std::function<bool(const Screen&)> test) {
    // A new Screen is made for each call, so the test and the description see the screen as it is
    // then.
    return {[test = std::move(test)] { return test(Screen()); }, [] { return Screen().describe(); }};
}

Condition parseNotifiedCondition(Command& command) {
    const auto isWanted = [wanted = command.word()](const std::string& shown) {
        return shown.find(wanted) != shown.npos;
    };
    return {[=] { return std::ranges::any_of(notificationTray().shown, isWanted); },
            [] { return format("%d notifications were shown\n", notificationTray().shown.size()); }};
}

bool endsHere(Command& command) {
    // The copy keeps the "or" in place for `parseCondition`. A popup that is itself called "or"
    // has to be quoted.
    return command.atEnd() || Command(command).accept("or");
}

Condition parseOneCondition(const Player& player, Command& command) {
    if (command.accept("no")) {
        // "no" takes in just the one condition after it: "no popup or quit" means "(no popup) or
        // quit".
        const Condition opposite = parseOneCondition(player, command);
        return {std::not_fn(opposite.holds), opposite.explain};
    }
    if (command.accept("scene"))
        return onScreen([name = command.word()](const Screen& screen) { return screen.getSceneName() == name; });
    if (command.accept("popup")) {
        return onScreen([name = endsHere(command) ? std::string() : command.word()](const Screen& screen) {
            const auto open = screen.getPopupNames();
            // Without a name, any open popup will do.
            return name.empty() ? !open.empty() : std::ranges::count(open, name) > 0;
        });
    }
    if (command.accept("quit"))
        return onScreen([&player](const Screen&) { return player.hasQuit(); });
    if (command.accept("file"))
        return parseFileCondition(command);
    if (command.accept("save")) {
        command.require("whole");
        return {[] { return checkSave() == "ok"; }, [] { return checkSave() + '\n'; }};
    }
    if (command.accept("notified"))
        return parseNotifiedCondition(command);
    // Targets are tried before saved values, because `parseSavedCondition` is the last resort and
    // takes whatever words are left.
    if (!Target::comesNext(command))
        return parseSavedCondition(command);
    return onScreen(
        [target = Target(command)](const Screen& screen) { return target.findIn(screen.getThings()).has_value(); });
}

} // namespace

Condition parseCondition(const Player& player, Command& command) {
    Condition either = parseOneCondition(player, command);
    while (command.accept("or")) {
        const Condition other = parseOneCondition(player, command);
        // The new closures hold copies of the former ones, so a chain of "or" grows from the left.
        // The second test is skipped once the first holds.
        either = {[first = either.holds, second = other.holds] { return first() || second(); },
                  [first = either.explain, second = other.explain] {
                      const std::string one = first();
                      const std::string two = second();
                      // Two conditions about the screen give the same description, which is then
                      // printed once.
                      return one == two ? one : one + two;
                  }};
    }
    return either;
}

std::function<Value()> parseReading(Command& command) {
    if (command.accept("textures"))
        return [] { return static_cast<std::int64_t>(rill::Director::getInstance()->getTextureCache()->getCount()); };
    if (command.accept("memory"))
        return [] { return heapMegabytes(); };
    return [saved = SavedValue(command)] { return saved.read(); };
}

Value parseValue(Command& command) {
    const Value value = parseOperand(command);
    // The sign must be a word of its own, and a plain integer must follow: "100 - 40" gives 60,
    // but "100 -40" leaves "-40" unread.
    const int sign = command.accept("+") ? 1 : command.accept("-") ? -1 : 0;
    if (sign != 0 && !std::holds_alternative<std::int64_t>(value))
        throw Failure("only numbers can be added");
    return sign == 0 ? value : std::get<std::int64_t>(value) + sign * command.integer64();
}

void rememberValue(const std::string& name, const Value& value) {
    // The "$" is added here, whereas `recall` gets it as part of the word. An earlier value of
    // that name is overwritten.
    std::ofstream file(inHome('$' + name));
    if (const auto* words = std::get_if<std::string>(&value))
        file << std::quoted(*words);
    else
        file << std::get<std::int64_t>(value);
}

} // namespace bramfin::play
