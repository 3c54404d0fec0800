#include "bench/AllocationCounter.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "tests/support/EngineTest.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace rill {
namespace {

constexpr int kActionsPerNode = 2;

/// A manager whose nodes each bob and spin for ever.
RefPtr<ActionManager> busyManager(std::int64_t actionCount) {
    auto manager = makeRef<ActionManager>();
    for (int i = 0; i < actionCount / kActionsPerNode; ++i) {
        Node* node = Node::create();
        ActionEase* rise = EaseSineInOut::create(MoveBy::create(0.5f + static_cast<float>(i % 7) / 10, Vec2(0, 20)));
        manager->addAction(RepeatForever::create(Sequence::create(rise, rise->reverse())), node, false);
        manager->addAction(RepeatForever::create(RotateBy::create(2, 360)), node, false);
    }
    return manager;
}

/// The median seconds of a run of frames, which other load on the machine hardly moves.
double frameSeconds(std::span<const RefPtr<ActionManager>> managers) {
    std::array<double, 15> seconds{};
    for (double& taken : seconds) {
        const auto start = std::chrono::steady_clock::now();
        for (ActionManager* manager : managers)
            manager->update(test::Engine::kFrame);
        taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

/// `ratio` is what ten times the given number of running actions costs. It should stay at or below 12.
///
/// A node and its actions take about 1.5 KB, so from 1,000 to 10,000 they outgrow a core's own cache, and the ratio
/// depends on who else uses the shared one. `ratioOfTenManagers` tells the two causes apart: it spreads the larger
/// number over ten managers of the smaller size, so whatever it shows above 10 is the memory's doing.
void Actions(benchmark::State& state) {
    const test::Engine engine;
    const std::int64_t manyActions = 10 * state.range(0);
    const std::array few{busyManager(state.range(0))};
    const std::array many{busyManager(manyActions)};
    std::array<RefPtr<ActionManager>, 10> spread;
    for (auto& manager : spread)
        manager = busyManager(state.range(0));

    double fewSeconds = 0;
    double manySeconds = 0;
    double spreadSeconds = 0;
    const auto allocationsBefore = test::allocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        fewSeconds += frameSeconds(few);
        manySeconds += frameSeconds(many);
        spreadSeconds += frameSeconds(spread);
    }
    const auto allocations = test::allocationCount() - allocationsBefore;

    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["ratio"] = manySeconds / fewSeconds;
    state.counters["ratioOfTenManagers"] = spreadSeconds / fewSeconds;
    state.counters["ns/action"] = manySeconds * 1e9 / static_cast<double>(manyActions * state.iterations());
}
BENCHMARK(Actions)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace rill
