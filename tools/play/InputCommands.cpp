/// The commands that act as a player would, and those that wait and look.

#include "engine/platform/desktop/SimulatedInput.h"
#include "game/base/WallClock.h"
#include "tools/play/Conditions.h"
#include "tools/play/Player.h"
#include "tools/play/Screen.h"
#include "tools/play/Shortcuts.h"

#include <iostream>

namespace bramfin::play {
namespace {

namespace simulate = rill::simulate;
using KeyCode = rill::EventKeyboard::KeyCode;

// `explain` is called after the wait has failed, so it describes the state at the end of the wait
// and not at its start.
void waitFor(Player& player, const Condition& condition, int seconds = 60) {
    try {
        player.waitUntil(condition.holds, seconds);
    } catch (const Failure& failure) {
        throw Failure(std::string(failure.what()) + '\n' + condition.explain());
    }
}

/// Lets a closing popup go and a transition end.
void settle(Player& player) {
    // A popup still closing after one second of game time is no failure here, whereas a transition
    // that does not end makes the next wait throw.
    for (int frames = 0; frames < Player::kFramesPerSecond && Screen().hasClosingPopup(); ++frames)
        player.step();
    player.waitOutTransition();
}

/// Waits for the target to show, and then a moment for it to come to rest.
Vec2 aimAt(Player& player, const Target& target) {
    constexpr int kLooksAtWhatMoves = 20;
    player.waitOutTransition();
    std::optional<Vec2> point;
    int looks = 0;
    // `waitUntil` calls this every 3 frames. A named target is at rest when two looks in a row
    // give the same point. One that keeps moving is taken at the 21st look in a row that finds it,
    // about a second after the first; a look that misses it starts the count again.
    const auto hasSettled = [&] {
        const auto before = std::exchange(point, target.findIn(Screen().getUncoveredThings()));
        looks = point ? looks + 1 : 0;
        return point && (target.isPoint() || point == before || looks > kLooksAtWhatMoves);
    };
    waitFor(player, {hasSettled, [] { return Screen().describe(); }});
    return *point;
}

void tap(Player& player, Command& command) {
    player.tap(aimAt(player, Target(command)));
}

// The destination is a bare point, so only the start is waited for. Both are read before `aimAt`
// lets any frames run.
void drag(Player& player, Command& command) {
    const Target from(command);
    const Vec2 to = command.point();
    player.drag(aimAt(player, from), to);
}

// Reads "A or B until CONDITION", or "until CONDITION" alone. Targets are tried in the order
// written, and one tap goes to the first that shows. With none named the taps go to the centre of
// the screen; with some named but none showing, no tap is made.
void tapThrough(Player& player, Command& command) {
    constexpr int kPatienceSeconds = 300;
    constexpr int kLooksPerTap = 5;
    std::vector<Target> targets;
    if (!command.accept("until")) {
        do
            targets.emplace_back(command);
        while (command.accept("or"));
        command.require("until");
    }
    const Condition goal = parseCondition(player, command);

    const auto tapFirstShown = [&] {
        const Screen screen;
        for (const Target& target : targets) {
            if (const auto point = target.findIn(screen.getUncoveredThings()))
                return player.tap(*point);
        }
        if (targets.empty())
            player.tap(kScreenCenter);
    };
    int looks = 0;
    const auto tapUnlessThere = [&] {
        // The goal is looked at every 3 frames, but a tap falls on each fifth look, which leaves
        // the game about 15 frames to answer. The goal is asked again below because the tap itself
        // runs frames.
        if (!goal.holds() && ++looks % kLooksPerTap == 0)
            tapFirstShown();
        return goal.holds();
    };
    waitFor(player, {tapUnlessThere, goal.explain}, kPatienceSeconds);
}

// Settles first, so that the key does not reach a screen that is still on its way out.
void pressKey(Player& player, KeyCode key) {
    settle(player);
    simulate::pressKey(key);
    player.step(2);
}

void monkey(Player& player, Command& command) {
    const int inputs = command.integer();
    // A run of its own, where the script names one: each launch of the game rolls the same dice from its start.
    std::optional<std::mt19937> ownDice;
    if (!command.atEnd())
        ownDice.emplace(static_cast<std::uint32_t>(command.integer64()));
    auto& dice = ownDice ? *ownDice : player.getDice();
    const auto anywhere = [&] {
        const Rect area = visibleRect();
        std::uniform_real_distribution<float> share;
        // Braces fix the order of the two draws, x before y; the arguments of a call in
        // parentheses have no such order, and the run could differ between compilers.
        return area.origin + Vec2{share(dice) * area.size.width, share(dice) * area.size.height};
    };
    const auto somethingShown = [&] {
        const Screen screen;
        const auto things = screen.getUncoveredThings();
        const Screen::Thing* pick = things.empty() ? nullptr : &things[dice() % things.size()];
        // Something out of view is replaced by a random point, at the cost of two more draws.
        return pick && pick->inView ? pick->centre : anywhere();
    };
    int left = inputs;
    // A game that quits ends the run without a failure. The input that made it quit is counted: if
    // it is the 10th of 100, `left` is 90 and the message says 10.
    for (; left > 0 && !player.hasQuit(); --left) {
        // Of 20 rolls, 0 presses back, 1 to 3 drag, 4 to 8 tap anywhere and 9 to 19 tap something
        // shown. A change in the number or order of draws changes the course of every seed.
        const auto roll = dice() % 20;
        if (roll == 0) {
            pressKey(player, KeyCode::Back);
        } else if (roll < 4) {
            // Drawn in a statement of its own, since the order in which a call's arguments are
            // evaluated is not fixed.
            const Vec2 from = anywhere();
            player.drag(from, anywhere());
        } else {
            player.tap(roll < 9 ? anywhere() : somethingShown());
        }
        player.step(static_cast<int>(dice() % 30));
    }
    if (left > 0)
        std::cout << "The game was quit after " << inputs - left << " of " << inputs << " inputs\n";
}

void type(Player& player, Command& command) {
    // Letter by letter, as from a keyboard: a field refuses too long a text whole.
    std::string letter;
    // A letter is sent when the first byte of the next one arrives, so the added space pushes out
    // the last letter and is never typed itself. For "né" the first byte of "é" sends "n", its
    // second byte is joined on, and the space sends "é".
    for (const char byte : command.word() + ' ') {
        const bool continuesLetter = (byte & 0xC0) == 0x80;
        if (!continuesLetter && !letter.empty())
            simulate::typeText(std::exchange(letter, {}));
        letter += byte;
    }
    player.step(2);
}

// A count of zero or less presses nothing, but the two frames still run.
void erase(Player& player, Command& command) {
    for (int left = command.integerOr(1); left > 0; --left)
        simulate::pressBackspace();
    player.step(2);
}

void scroll(Player& player, Command& command) {
    const Target target(command);
    const float notches = command.number();
    simulate::scroll(aimAt(player, target), -notches);
    player.wait(0.5f);
}

// The clock leaps without any frames, so animations do not move on by the time skipped. The wait
// then adds one second of its own to the leap.
void skip(Player& player, Command& command) {
    WallClock::advance(command.integer64());
    player.wait(1); // For the game's clock to tick.
}

// Looks once, with no patience beyond `settle`; `until` is the one that waits for a condition to
// come true.
void expect(Player& player, Command& command) {
    const Condition condition = parseCondition(player, command);
    settle(player);
    if (!condition.holds())
        throw Failure("it is not so\n" + condition.explain());
}

void until(Player& player, Command& command) {
    const Condition condition = parseCondition(player, command);
    settle(player);
    waitFor(player, condition);
    // The condition may come true in the middle of a transition. This lets the next line start
    // from a screen at rest, but the condition is not checked again.
    settle(player);
}

/// A command that sends one event of the window.
auto windowEvent(void (*send)()) {
    return [send](Player& player, Command&) {
        send();
        player.step(2);
    };
}

// `serve` looks verbs up through `Commands::find`, and it names "expect" and "until" itself as the
// two allowed after the game has quit. Renaming either here calls for the same change there.
const Commands commands{
    {"tap", tap},
    {"tapthrough", tapThrough},
    {"drag", drag},
    {"scroll", scroll},
    {"type", type},
    {"erase", erase},
    {"enter", [](Player& player, Command&) { pressKey(player, KeyCode::Enter); }},
    {"back", [](Player& player, Command&) { pressKey(player, KeyCode::Back); }},
    {"monkey", monkey},
    {"background", windowEvent(simulate::minimiseWindow)},
    {"foreground", windowEvent(simulate::restoreWindow)},
    {"close", windowEvent(simulate::closeWindow)},
    {"wait", [](Player& player, Command& command) { player.wait(command.number()); }},
    {"skip", skip},
    {"until", until},
    {"expect", expect},
    {"screen", [](Player&, Command&) { std::cout << Screen().describe(); }},
    {"shot", [](Player& player, Command& command) { player.saveShot(command.word()); }},
};

} // namespace
} // namespace bramfin::play
