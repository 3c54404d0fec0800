// A frame of the fullest pond, against a floor of five full-screen blended quads. Both are drawn in turns, so that
// whatever else the machine is doing slows them alike.

#include "engine/core/Scheduler.h"
#include "engine/renderer/Renderer.h"
#include "game/data/database/SQLiteDatabase.h"
#include "game/data/food/FoodManager.h"
#include "game/data/player/TutorialStatus.h"
#include "game/data/pond/DecoManager.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/home/pond/PondLayout.h"
#include "game/home/scene/HomeScene.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/scene/Navigation.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameDataTest.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>

namespace bramfin {
namespace {

constexpr Size kWindow{640, 1136};
constexpr int kFloorLayers = 5;
constexpr int kLastUnlockFlag = 40;

void ownEverything() {
    TutorialStatus::setStatus(TutorialStep::Finished);
    for (Food* food : FoodManager::getInstance()->getAllFoods())
        food->levelUp();
    for (SupportZelkie* creature : SupportZelkieManager::getInstance()->getAll())
        creature->levelUp();
    for (Deco* deco : DecoManager::getInstance()->getDecos())
        deco->levelUp();
    for (int spot = 1; spot <= PondLayout::kSpotCount; ++spot)
        DecoManager::getInstance()->placeDeco(spot, spot);
    FoodManager::getInstance()->refillFood();
    for (int flag = 0; flag <= kLastUnlockFlag; ++flag)
        TutorialStatus::setUnlockTutorialDone(flag, false);
}

/// One scene that holds both, of which one is shown at a time.
class Stage {
public:
    Stage() {
        setenv("ALSOFT_DRIVERS", "null", 1);
        ownEverything();
        replaceScene(HomeScene::createScene());
        engine_.step();
        pond_ = engine_.scene()->getChildren().back();
        floor_ = engine_.show(Node::create());
        for (int i = 0; i < kFloorLayers; ++i) {
            Sprite* layer = place(floor_, sprite("images/illust_home_background_1_far.png"), kScreenCenter);
            layer->setScale(1, kWindow.height / layer->getContentSize().height);
            layer->setOpacity(128);
        }
        engine_.advance(15); // Until the water is full of bubbles.
    }

    ~Stage() {
        replaceScene(rill::Scene::create());
        engine_.step();
        SoundManager::destroyInstance();
    }

    /// These give seconds. Reading a pixel waits for the renderer.
    double drawPond() { return draw(pond_); }
    double drawFloor() { return draw(floor_); }
    double updateAndVisitPond() {
        show(pond_);
        rill::Renderer* renderer = engine_.director()->getRenderer();
        const double seconds = timed([&] {
            engine_.director()->getScheduler()->update(1 / 60.0f);
            pond_->visit(renderer, rill::Mat4::IDENTITY, 0);
        });
        renderer->render();
        benchmark::DoNotOptimize(engine_.pixelAt(kScreenCenter));
        return seconds;
    }

private:
    static double timed(const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    void show(const Node* shown) {
        pond_->setVisible(shown == pond_);
        floor_->setVisible(shown == floor_);
    }

    double draw(const Node* shown) {
        show(shown);
        return timed([this] {
            engine_.step();
            benchmark::DoNotOptimize(engine_.pixelAt(kScreenCenter));
        });
    }

    rill::test::Engine engine_{kWindow};
    test::FreshGame game_;
    Node* pond_ = nullptr;
    Node* floor_ = nullptr;
};

void FillFloor(benchmark::State& state) {
    Stage stage;
    for ([[maybe_unused]] auto _ : state)
        state.SetIterationTime(stage.drawFloor());
}
BENCHMARK(FillFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

void PondFrame(benchmark::State& state) {
    Stage stage;
    int statements = 0;
    const auto countStatement = [](void* count, const char*) { ++*static_cast<int*>(count); };
    sqlite3_trace(SQLiteDatabase().getHandle(), countStatement, &statements);

    double floor = 0;
    double logic = 0;
    double pond = 0;
    for ([[maybe_unused]] auto _ : state) {
        floor += stage.drawFloor();
        logic += stage.updateAndVisitPond();
        const double frame = stage.drawPond();
        pond += frame;
        state.SetIterationTime(frame);
    }
    sqlite3_trace(SQLiteDatabase().getHandle(), nullptr, nullptr);

    state.counters["timesFloor"] = pond / floor;
    state.counters["updateAndVisitTimesFloor"] = logic / floor;
    state.counters["drawCalls"] = static_cast<double>(rill::Director::getInstance()->getRenderer()->getDrawnBatches());
    state.counters["statements"] = statements;
}
BENCHMARK(PondFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
} // namespace bramfin
