// Eating is the save's busiest write. It is one commit, and should cost at most four times the bare one.

#include "game/data/food/FoodManager.h"
#include "tests/support/GameDataTest.h"

#include <benchmark/benchmark.h>

namespace bramfin {
namespace {

void BareCommit(benchmark::State& state) {
    const test::FreshGame game;
    for ([[maybe_unused]] auto _ : state) {
        if (!SQLiteBase::execute("UPDATE user_data SET value_int = value_int + 1 WHERE key = 'coin'"))
            state.SkipWithError("the write failed");
    }
}
BENCHMARK(BareCommit)->UseRealTime()->Unit(benchmark::kMicrosecond);

void EatFood(benchmark::State& state) {
    constexpr int kFoodId = 1;
    const test::FreshGame game;
    FoodManager& food = *FoodManager::getInstance();
    food.addFoodsToPond(static_cast<int>(state.max_iterations), true, kFoodId);
    int commits = 0;
    for ([[maybe_unused]] auto _ : state) {
        commits += test::countCommits([&] {
            if (food.eatFood(kFoodId) == 0)
                state.SkipWithError("the fish did not eat");
        });
    }
    state.counters["commits"] = benchmark::Counter(commits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(EatFood)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bramfin
