// tavik-module-cycles: a host's whole life with the module, many times in one process: load
// lxr_Tavik.so, initialise it with the host's own application and screen on the headless
// backend, run a short training (Esc after two seconds of virtual time), finalise, unload. The
// heap in use, the open file descriptors and the mapped regions are measured after cycle 10
// and after the last; they must not grow (a little slack for the allocator's pools). The
// module must really be gone after each unload. Under the address sanitizer the C library
// keeps a little of every load of a library with static destructors, however it is used: the
// heap's growth is measured against that of as many bare loads and unloads, and the mapped
// regions, which the sanitizer's allocator adds as it goes, are only shown.
//
//   tavik-module-cycles [CYCLES]     1000 by default; prints the figures, exit 1 when not flat
//
// Uses the demo archive beside the program, with the log off (no APPDATA).
#include "module/lxr_Tavik.h"
#include "support/ProcessInfo.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Widgets.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fstream>
#include <malloc.h>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVIK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TAVIK_ASAN 1
#endif
#ifdef TAVIK_ASAN
// From the sanitizer's runtime; g++ ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

struct Figures {
    long rssKiB = 0;
    size_t heapBytes = 0;
    int fds = 0;
    int maps = 0;
};

size_t heapInUse()
{
#ifdef TAVIK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

int openDescriptors()
{
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir)
        return -1;
    int n = 0;
    while (dirent* e = ::readdir(dir))
        if (e->d_name[0] != '.')
            ++n;
    ::closedir(dir);
    return n - 1; // the listing's own
}

int mappedRegions()
{
    std::ifstream maps("/proc/self/maps");
    int n = 0;
    for (std::string line; std::getline(maps, line);)
        ++n;
    return n;
}

Figures measure()
{
    return { residentKiB(), heapInUse(), openDescriptors(), mappedRegions() };
}

void print(const char* what, int cycle, const Figures& f)
{
    std::printf("%s %d: heap %zu bytes, resident %ld KiB, %d file descriptors, %d mapped regions\n", what, cycle,
        f.heapBytes, f.rssKiB, f.fds, f.maps);
}

template <class F> F exportOf(void* library, const char* name)
{
    F f = nullptr;
    void* found = dlsym(library, name);
    std::memcpy(&f, &found, sizeof f);
    return f;
}

int delivered = 0;

void onResults(TRN_RESULTS* /*results*/)
{
    ++delivered;
}

#ifdef TAVIK_ASAN
// Loads and unloads the module without calling it, as many times as the full cycles: the heap
// those leave behind is the floor of the full cycles'.
size_t bareLoadGrowth(const std::string& path, int cycles)
{
    size_t atTen = 0;
    for (int i = 1; i <= cycles; ++i) {
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library)
            dlclose(library);
        if (i == 10)
            atTen = heapInUse();
    }
    size_t atEnd = heapInUse();
    return atEnd > atTen ? atEnd - atTen : 0;
}
#endif

// One cycle; false with a message when a step fails.
bool cycle(const std::string& path, HeadlessBackend& headless, TApplication& application, TScreen& screen, int i)
{
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "cycle %d: cannot load %s: %s\n", i, path.c_str(), dlerror());
        return false;
    }
    auto initialize = exportOf<lxr_InitializeScriptForms>(library, "InitializeScriptForms");
    auto setCallback = exportOf<lxr_SetCallbackFunction>(library, "SetCallbackFunction");
    auto show = exportOf<lxr_ShowExerForm>(library, "ShowExerForm");
    auto finalize = exportOf<lxr_FinalizeScriptForms>(library, "FinalizeScriptForms");
    bool ok = initialize && setCallback && show && finalize;
    if (ok && initialize(&application, &screen) != 0) {
        std::fprintf(stderr, "cycle %d: InitializeScriptForms failed (is lxr_Tavik.dat beside the program?)\n", i);
        ok = false;
    }
    if (ok) {
        setCallback(onResults);
        headless.after(2, [] { Input::pressKey(vk::Escape); });
        ok = show(i, -i) == 0;
    }
    if (finalize)
        finalize();
    dlclose(library);
    if (dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
        std::fprintf(stderr, "cycle %d: the module is still loaded after dlclose\n", i);
        return false;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    int cycles = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (cycles < 10) {
        std::fprintf(stderr, "usage: tavik-module-cycles [CYCLES]   (10 or more)\n");
        return 2;
    }
    unsetenv("APPDATA");
    std::string path = executableFolder() + "/" + LXR_TAVIK_LIBRARY;
    HeadlessBackend headless(1024, 768);
    BackendScope scope(headless);
    TApplication application(executableFolder() + "/host");
    TScreen screen;

    size_t floor = 0;
#ifdef TAVIK_ASAN
    auto bareStart = std::chrono::steady_clock::now();
    floor = bareLoadGrowth(path, cycles);
    double bareSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - bareStart).count();
    std::printf("%d bare loads and unloads in %.1f s: heap +%zu bytes from the 10th\n", cycles, bareSeconds, floor);
#endif
    auto start = std::chrono::steady_clock::now();
    Figures atTen;
    for (int i = 1; i <= cycles; ++i) {
        if (!cycle(path, headless, application, screen, i))
            return 1;
        if (i == 10)
            print("cycle", i, atTen = measure());
    }
    Figures atEnd = measure();
    print("cycle", cycles, atEnd);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d cycles in %.1f s (%.1f ms each), %d results delivered\n", cycles, seconds, seconds * 1000 / cycles,
        delivered);

    // The allocator keeps small pools per size; growth beyond 256 KiB over the cycles is a leak.
    constexpr size_t kSlack = 256 * 1024;
#ifdef TAVIK_ASAN
    bool sameMaps = true;
#else
    bool sameMaps = atEnd.maps == atTen.maps;
#endif
    size_t growth = atEnd.heapBytes > atTen.heapBytes ? atEnd.heapBytes - atTen.heapBytes : 0;
    bool flat = atEnd.fds == atTen.fds && sameMaps && growth <= floor + kSlack && delivered == cycles;
    std::printf("heap +%zu bytes from cycle 10 (floor %zu, slack %zu): %s\n", growth, floor, kSlack,
        flat ? "flat" : "NOT FLAT");
    return flat ? 0 : 1;
}
