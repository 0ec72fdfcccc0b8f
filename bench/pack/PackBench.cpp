// Packing a tree of 64 photos of 1 MiB each: the packer streams every file into the archive,
// so it should take about as long as copying the files into one (the floor, measured in the
// same run on the same disk, with the same 1 MiB buffer) and hold only a buffer's worth of the
// data at a time. The counters give the time as a ratio to the floor and the most heap the
// pack held, also as a share of the tree's size.
#include "tools/pack/TreePacker.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 64;
constexpr size_t kFileBytes = 1 << 20;

// The heap held by operator new now and at most since the last reset.
std::atomic<size_t> g_held { 0 };
std::atomic<size_t> g_peak { 0 };

class BenchTree {
public:
    BenchTree()
    {
        std::string pattern = (fs::temp_directory_path() / "tavik-bench-pack-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
        std::vector<char> bytes(kFileBytes);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7919 % 251);
        fs::create_directories(tree() / "fot");
        for (int f = 0; f < kFiles; ++f)
            std::ofstream(tree() / "fot" / ("zdjęcie " + std::to_string(f) + ".jpg"), std::ios::binary)
                .write(bytes.data(), std::streamsize(bytes.size()));
    }
    ~BenchTree()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    fs::path tree() const { return fs::path(m_path) / "tree"; }
    std::string out() const { return m_path + "/out.dat"; }

private:
    std::string m_path;
};

const BenchTree& benchTree()
{
    static const BenchTree tree;
    return tree;
}

double copyFloorSeconds()
{
    auto start = std::chrono::steady_clock::now();
    std::FILE* out = std::fopen(benchTree().out().c_str(), "wb");
    std::vector<char> buffer(1 << 20);
    for (const auto& item : fs::directory_iterator(benchTree().tree() / "fot")) {
        std::FILE* in = std::fopen(item.path().c_str(), "rb");
        for (size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;)
            std::fwrite(buffer.data(), 1, got, out);
        std::fclose(in);
    }
    std::fflush(out);
    ::fsync(::fileno(out)); // the packer syncs its archive before renaming it
    std::fclose(out);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double packSeconds()
{
    auto start = std::chrono::steady_clock::now();
    TreePacker packer({ TreePacker::TextContents::AsStored, {}, nullptr, Progress::Mode::Never });
    Findings findings;
    packer.scan(benchTree().tree(), findings);
    if (findings.hasErrors() || !packer.write(benchTree().out(), findings))
        std::abort();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FloorCopyIntoOneFile(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(copyFloorSeconds());
    state.SetBytesProcessed(int64_t(state.iterations()) * kFiles * int64_t(kFileBytes));
}
BENCHMARK(BM_FloorCopyIntoOneFile)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PackTree(benchmark::State& state)
{
    double floor = 0;
    double pack = 0;
    size_t peak = 0;
    for (auto _ : state) {
        floor += copyFloorSeconds();
        g_peak = g_held.load();
        size_t before = g_held.load();
        double seconds = packSeconds();
        pack += seconds;
        peak = std::max(peak, g_peak.load() - before);
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kFiles * int64_t(kFileBytes));
    state.counters["ratio_to_copy"] = pack / floor;
    state.counters["peak_heap_MiB"] = double(peak) / (1 << 20);
    state.counters["peak_heap_of_tree"] = double(peak) / (double(kFiles) * double(kFileBytes));
}
BENCHMARK(BM_PackTree)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

// Counts what operator new holds, for the peak heap of a pack. The compiler cannot see that
// every block freed here came from the malloc below.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size)
{
    void* p = std::malloc(size + sizeof(size_t));
    if (!p)
        throw std::bad_alloc();
    *static_cast<size_t*>(p) = size;
    size_t held = g_held += size;
    for (size_t peak = g_peak.load(); held > peak && !g_peak.compare_exchange_weak(peak, held);) { }
    return static_cast<size_t*>(p) + 1;
}

void operator delete(void* p) noexcept
{
    if (!p)
        return;
    size_t* block = static_cast<size_t*>(p) - 1;
    g_held -= *block;
    std::free(block);
}

void operator delete(void* p, size_t) noexcept
{
    operator delete(p);
}
