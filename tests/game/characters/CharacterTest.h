#pragma once

#include "tests/support/EngineTest.h"
#include "tests/support/GameDataTest.h"

namespace bramfin::test {

/// A drawing engine with the built bundle and the save of a new game.
class CharacterTest : public rill::test::EngineTest {
protected:
    using EngineTest::EngineTest;

    FreshGame game_;
};

} // namespace bramfin::test
