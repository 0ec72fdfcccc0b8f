// 100 simulated thirty-minute trainings on the demo material, on one processor (the goal is
// two seconds), and as the floor the same trainings with the same clicks scripted in advance
// (the window's own cost without a patient that watches it). Each starts with no photo
// decoded yet, as a plan preview does in its own process.
#include "bench/common/Ratios.h"
#include "host/simulate/PlanSimulation.h"
#include "media/PhotoCache.h"
#include "screen/TTavikMainForm.h"
#include "settings/TTavikPanelForm.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Input.h"
#include "widgets/Widgets.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sched.h>

namespace {

constexpr int kRuns = 100;
constexpr double kGoalSeconds = 2.0;

// Before main, so that the worker pool too is made on that one processor.
struct OneProcessor {
    OneProcessor()
    {
        cpu_set_t all;
        if (sched_getaffinity(0, sizeof all, &all) != 0)
            return;
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &all)) {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(cpu, &one);
                sched_setaffinity(0, sizeof one, &one);
                return;
            }
    }
} oneProcessor;

Plan demoPlan()
{
    Plan plan;
    plan.archive = TAVIK_DEMO_ARCHIVE;
    // A patient who settles around the middle levels, so that most runs train the whole thirty
    // minutes.
    plan.patient.accuracy = { 0.9, 0.7, 0.4, 0.2 };
    plan.patient.reactionMedian = 3.0;
    plan.patient.reactionSpread = 0.5;
    return plan;
}

std::vector<SimulatedTraining> simulateAll(const Plan& plan)
{
    std::vector<SimulatedTraining> runs(kRuns);
    std::string error;
    for (int i = 0; i < kRuns; ++i)
        if (!simulateTraining(plan, uint32_t(i + 1), runs[size_t(i)], &error))
            std::abort();
    return runs;
}

void replay(const Plan& plan, const SimulatedTraining& run)
{
    HeadlessBackend headless { 1024, 768 };
    BackendScope scope { headless };
    TTavikPanelForm panel { nullptr };
    panel.show();
    TTavikMainForm window(nullptr, panel, plan.archive);
    window.engine.random().seed(run.seed);
    for (const GivenAnswer& a : run.answers)
        headless.after(a.seconds, [&window, a] { Input::click(*window.slot(a.slot).photo()); });
    window.showModal();
}

double millisecondsOf(const std::function<void()>& work)
{
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Both in each iteration, so that the ratio holds however the machine's speed drifts.
void BM_HundredSimulatedTrainings(benchmark::State& state)
{
    Plan plan = demoPlan();
    double simulated = 0, replayed = 0, minutes = 0;
    for (auto _ : state) {
        std::vector<SimulatedTraining> runs;
        PhotoCache::shared().clear();
        simulated += millisecondsOf([&] { runs = simulateAll(plan); });
        PhotoCache::shared().clear();
        replayed += millisecondsOf([&] {
            for (const SimulatedTraining& r : runs)
                replay(plan, r);
        });
        minutes = 0;
        for (const SimulatedTraining& r : runs)
            minutes += r.seconds / 60.0;
    }
    double n = double(state.iterations());
    state.counters["simulated_ms"] = simulated / n;
    state.counters["scripted_ms"] = replayed / n;
    state.counters["ratio"] = simulated / replayed;
    state.counters["virtual_minutes_per_run"] = minutes / kRuns;
    double seconds = simulated / n / 1000;
    char line[160];
    std::snprintf(line, sizeof line,
        "100 simulated thirty-minute trainings on one processor: %.2f s (goal <= %.0f s) %s", seconds, kGoalSeconds,
        seconds <= kGoalSeconds ? "met" : "MISSED");
    benchNote(line);
}
BENCHMARK(BM_HundredSimulatedTrainings)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
