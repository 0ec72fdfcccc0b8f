#include "module/ScriptInterface.h"
#include "support/ProcessInfo.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Widgets.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <dlfcn.h>

namespace {

// The module beside this program, on the demo archive beside it, with a headless host.
struct LoadedModule {
    LoadedModule()
    {
        handle = dlopen((executableFolder() + "/" + script::kLibraryFile).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        initialize = reinterpret_cast<script::InitializeScriptForms>(dlsym(handle, "InitializeScriptForms"));
        show = reinterpret_cast<script::ShowExerForm>(dlsym(handle, "ShowExerForm"));
        finalize = reinterpret_cast<script::FinalizeScriptForms>(dlsym(handle, "FinalizeScriptForms"));
    }
    ~LoadedModule()
    {
        if (handle)
            dlclose(handle);
    }
    void* handle = nullptr;
    script::InitializeScriptForms initialize = nullptr;
    script::ShowExerForm show = nullptr;
    script::FinalizeScriptForms finalize = nullptr;
};

void BM_LoadAndInitialize(benchmark::State& state)
{
    HeadlessBackend headless(1920, 1080);
    BackendScope scope(headless);
    TApplication application(executableFolder() + "/host");
    TScreen screen;
    for (auto _ : state) {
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
    HeadlessBackend headless(1920, 1080);
    BackendScope scope(headless);
    TApplication application(executableFolder() + "/host");
    TScreen screen;
    LoadedModule module;
    if (!module.initialize || module.initialize(&application, &screen) != 0) {
        state.SkipWithError("the module or its demo archive is missing");
        return;
    }
    for (auto _ : state) {
        for (int i = 1; i < 12; ++i)
            headless.after(5.0 * i, [] { Input::pressKey(vk::Return); });
        headless.after(60, [] { Input::pressKey(vk::Escape); });
        module.show(1, 2);
    }
    module.finalize();
}
BENCHMARK(BM_OneMinuteTraining)->Unit(benchmark::kMillisecond);

} // namespace
