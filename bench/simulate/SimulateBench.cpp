// 100 simulated thirty-minute trainings on the demo material, and as the floor the same
// trainings with the same clicks scripted in advance (the window's own cost without a patient
// that watches it). The ratio is printed as a counter.
#include "host/simulate/PlanSimulation.h"
#include "screen/TTavikMainForm.h"
#include "settings/TTavikPanelForm.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Input.h"
#include "widgets/Widgets.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>

namespace {

constexpr int kRuns = 100;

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
        simulated += millisecondsOf([&] { runs = simulateAll(plan); });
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
}
BENCHMARK(BM_HundredSimulatedTrainings)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
