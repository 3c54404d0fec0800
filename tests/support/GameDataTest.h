#pragma once

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Value.h"
#include "engine/events/ScopedListener.h"
#include "game/base/WallClock.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace bramfin::test {

/// Noon UTC on 15 June 2020, where the clock of a test stands until the test moves it.
inline constexpr UnixTime kStartTime = 1'592'222'400;

/// The built bundle, a temporary writable folder, settings of its own, English, a stopped clock and a seeded random
/// source, for as long as the object lives. There is no save yet and no GL. One at a time.
class GameEnvironment {
public:
    explicit GameEnvironment(std::uint32_t seed = 1);
    ~GameEnvironment();
    GameEnvironment(const GameEnvironment&) = delete;
    GameEnvironment& operator=(const GameEnvironment&) = delete;

    const rill::test::TempFolder& folder() const { return folder_; }

private:
    rill::test::TempFolder folder_;
    rill::AutoreleasePool pool_;
};

/// That environment with the save of a new game open in it.
class FreshGame : public GameEnvironment {
public:
    explicit FreshGame(std::uint32_t seed = 1);
};

/// Records the named custom events in the order of their posting. They must carry a ValueMap or nothing.
class EventLog {
public:
    explicit EventLog(std::initializer_list<const char*> names);

    const std::vector<std::string>& names() const { return names_; }

    /// A value of the last payload that was seen.
    const rill::Value& last(const std::string& key) const { return rill::valueAt(lastPayload_, key); }

private:
    std::vector<rill::ScopedListener> listeners_;
    std::vector<std::string> names_;
    rill::ValueMap lastPayload_;
};

/// Every row of every table of the save, as text.
std::string dumpSave();

/// Runs an operation and makes the database refuse its n-th access (counted from 1), be that a read, a write or a
/// commit. False when the operation made fewer accesses.
bool runWithFailedAccess(int n, const std::function<void()>& operation);

/// The commits that an operation makes to the save.
int countCommits(const std::function<void()>& operation);

/// Runs an operation again and again from the present state, failing its first access to the save, then its second,
/// and so on. Each time the save must hold the state before or the state after, the caches must agree with it, and
/// the operation must say truly which it is. The state after is left in place.
void expectAllOrNothing(const std::function<bool()>& operation);

/// A test on the save of a new game.
class GameDataTest : public ::testing::Test {
protected:
    /// Forgets all that is in memory and opens the save again, as a new launch would.
    static void relaunch();

    FreshGame game_;
};

} // namespace bramfin::test
