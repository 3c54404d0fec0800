// A frame of labels whose texts have not changed should allocate nothing. Laying a text out allocates, so a count of 0
// shows that none was laid out again. `LabelsChanging` is the cost that this saves.

#include "bench/AllocationCounter.h"
#include "engine/text/Label.h"
#include "tests/support/EngineFonts.h"
#include "tests/support/EngineTest.h"

#include <benchmark/benchmark.h>

namespace rill {
namespace {

constexpr int kColumns = 5;
constexpr int kRows = 40;

void drawLabels(benchmark::State& state, bool changing) {
    test::Engine engine({640, 1136});
    std::vector<Label*> labels;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Label* label = labels.emplace_back(engine.show(Label::createWithTTF("Level 0", test::kFontFile, 22)));
            label->enableOutline({74, 44, 26, 255}, 3);
            label->setPosition(64 + 128 * column, 20 + 28 * row);
        }
    }
    engine.step(3);

    const std::size_t before = test::allocationCount();
    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        if (changing) {
            const std::string text = "Level " + std::to_string(++frame % 10);
            for (Label* label : labels)
                label->setString(text);
        }
        engine.step();
    }
    const auto allocations = static_cast<double>(test::allocationCount() - before);
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

void Labels(benchmark::State& state) {
    drawLabels(state, false);
}
BENCHMARK(Labels)->UseRealTime()->Unit(benchmark::kMillisecond);

void LabelsChanging(benchmark::State& state) {
    drawLabels(state, true);
}
BENCHMARK(LabelsChanging)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace rill
