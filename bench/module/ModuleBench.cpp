/*
 * Drives the module the way a host program does: loads the shared library, looks up its three
 * entry points by name and calls them on a headless screen. The benchmarks time loading with
 * set-up, a one-minute training, and the memory held over a thousand trainings. Key presses are
 * queued on the headless backend before each training is shown, so no user is needed. Initialize
 * has to succeed before show, and finalize has to come before the library is closed.
 */
#include "bench/common/Ratios.h"
#include "module/ScriptInterface.h"
#include "support/ProcessInfo.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Widgets.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <unistd.h>

namespace {

// The module beside this program, on the demo archive beside it, with a headless host.
struct LoadedModule {
    LoadedModule()
    {
        // RTLD_NOW resolves the library's functions here, so a missing one fails the load instead
        // of a later call. On failure the three pointers stay null, which callers test through
        // initialize.
        handle = dlopen((executableFolder() + "/" + script::kLibraryFile).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        initialize = reinterpret_cast<script::InitializeScriptForms>(dlsym(handle, "InitializeScriptForms"));
        show = reinterpret_cast<script::ShowExerForm>(dlsym(handle, "ShowExerForm"));
        finalize = reinterpret_cast<script::FinalizeScriptForms>(dlsym(handle, "FinalizeScriptForms"));
    }
    ~LoadedModule()
    {
        // finalize is not called here: whoever initialized the module does that first, as its code
        // may be gone after dlclose.
        if (handle)
            dlclose(handle);
    }
    void* handle = nullptr;
    script::InitializeScriptForms initialize = nullptr;
    script::ShowExerForm show = nullptr;
    script::FinalizeScriptForms finalize = nullptr;
};

// A headless host with the module loaded and its forms set up (isReady), for the trainings.
struct InitializedModule {
    InitializedModule() { isReady = module.initialize && module.initialize(&application, &screen) == 0; }

    // The order of the members matters: the constructor passes application and screen to the
    // module, and in the reverse order of destruction the library is closed while both still
    // exist.
    HeadlessBackend headless { 1920, 1080 };
    BackendScope scope { headless };
    TApplication application { executableFolder() + "/host" };
    TScreen screen;
    LoadedModule module;
    bool isReady = false;
};

void BM_LoadAndInitialize(benchmark::State& state)
{
    HeadlessBackend headless(1920, 1080);
    BackendScope scope(headless);
    TApplication application(executableFolder() + "/host");
    TScreen screen;
    for (auto _ : state) {
        // Made anew in each iteration, so the time covers dlopen, the lookups, initialize,
        // finalize and, at the end of the block, dlclose. The application and screen outside the
        // loop are reused.
        LoadedModule module;
        if (!module.initialize || module.initialize(&application, &screen) != 0) {
            state.SkipWithError("the module or its demo archive is missing");
            break;
        }
        module.finalize();
    }
}
BENCHMARK(BM_LoadAndInitialize)->Unit(benchmark::kMillisecond);

// A training of one minute of virtual time with an answer every five seconds, then Esc.
void BM_OneMinuteTraining(benchmark::State& state)
{
    InitializedModule host;
    if (!host.isReady) {
        state.SkipWithError("the module or its demo archive is missing");
        return;
    }
    HeadlessBackend& headless = host.headless;
    LoadedModule& module = host.module;
    for (auto _ : state) {
        // i runs from 1 to 11: Return at 5, 10 and so on up to 55 seconds, and Esc at 60, where a
        // twelfth answer would fall.
        for (int i = 1; i < 12; ++i)
            headless.after(5.0 * i, [] { Input::pressKey(vk::Return); });
        headless.after(60, [] { Input::pressKey(vk::Escape); });
        module.show(1, 2);
    }
    module.finalize();
}
BENCHMARK(BM_OneMinuteTraining)->Unit(benchmark::kMillisecond);

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    // The first two fields of statm are the total and the resident size in pages: 25,600 resident
    // pages of 4,096 bytes give 100. If the file can't be read, resident stays 0 and so does the
    // result.
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A thousand short trainings in one process: the resident memory after the thousandth is
// compared with that after the hundredth (by then every cache has its size).
void BM_ResidentMemoryOverAThousandTrainings(benchmark::State& state)
{
    InitializedModule host;
    if (!host.isReady) {
        state.SkipWithError("the module or its demo archive is missing");
        return;
    }
    HeadlessBackend& headless = host.headless;
    LoadedModule& module = host.module;
    double afterHundred = 0, afterThousand = 0;
    for (auto _ : state) {
        for (int training = 1; training <= 1000; ++training) {
            headless.after(5.0, [] { Input::pressKey(vk::Return); });
            headless.after(6.0, [] { Input::pressKey(vk::Escape); });
            module.show(1, 2);
            if (training == 100)
                afterHundred = residentMegabytes();
        }
        afterThousand = residentMegabytes();
    }
    module.finalize();
    // From 80 to 82 MB is +2.5 % and meets the goal; from 80 to 75 MB is -6.25 % and misses it, as
    // the limit holds in both directions.
    double growth = afterHundred > 0 ? (afterThousand - afterHundred) / afterHundred * 100 : 0;
    state.counters["rss_100_MB"] = afterHundred;
    state.counters["rss_1000_MB"] = afterThousand;
    char line[160];
    std::snprintf(line, sizeof line,
        "resident memory after 100 / 1000 trainings: %.1f / %.1f MB, %+.1f %% (goal within 5 %%) %s", afterHundred,
        afterThousand, growth, growth <= 5 && growth >= -5 ? "met" : "MISSED");
    benchNote(line);
}
// One iteration is already a thousand trainings. Without the fixed count the library could repeat
// them, and the sample after the hundredth would come from a process that had run many more.
BENCHMARK(BM_ResidentMemoryOverAThousandTrainings)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
