// The archive reader against the work it cannot avoid, measured in the same run:
// - opening an archive whose directory fills the 262,144-byte window, against one read of
//   those bytes plus a sort of as many names;
// - FindEntry over 20,000 entries;
// - reading a 1 MB entry, against one bare pread of the same bytes.
#include "resources/Resdatfile.h"
#include "tools/archive/ArchiveWriter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A file below the temporary folder, removed at exit.
class TempFile {
public:
    explicit TempFile(const std::vector<unsigned char>& bytes)
    {
        const char* folder = std::getenv("TMPDIR");
        m_path = std::string(folder && *folder ? folder : "/tmp") + "/tavik-bench-XXXXXX";
        int fd = ::mkstemp(m_path.data());
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            std::abort();
        ::close(fd);
    }
    ~TempFile() { ::unlink(m_path.c_str()); }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// Names as the material has them, "fot\a1234.jpg", in a shuffled order; 30 bytes of directory
// each, so (262,144 - 4) / 30 = 8,738 of them fill the window.
constexpr int kWindowEntries = (RESDATFILE::kDirectoryWindow - 4) / 30;

std::vector<std::string> shuffledPhotoNames(int count)
{
    std::vector<std::string> names;
    char name[32];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, "fot\\a%04d.jpg", i);
        names.emplace_back(name);
    }
    std::shuffle(names.begin(), names.end(), std::mt19937(12345));
    return names;
}

const TempFile& fullWindowArchive()
{
    static const TempFile file = [] {
        ArchiveWriter writer;
        for (const std::string& name : shuffledPhotoNames(kWindowEntries))
            writer.add(name, std::string_view("data"));
        return TempFile(writer.bytes());
    }();
    return file;
}

void BM_OpenArchiveFullWindow(benchmark::State& state)
{
    const std::string& path = fullWindowArchive().path();
    for (auto _ : state) {
        RESDATFILE archive(path);
        if (archive.header.size() != static_cast<size_t>(kWindowEntries))
            state.SkipWithError("directory not read whole");
        benchmark::DoNotOptimize(archive.header.data());
    }
    state.counters["entries"] = kWindowEntries;
}
BENCHMARK(BM_OpenArchiveFullWindow)->Unit(benchmark::kMicrosecond);

// What any reader must do: open the file, read the window once, sort as many names.
void BM_BaselineReadWindowAndSortNames(benchmark::State& state)
{
    const std::string& path = fullWindowArchive().path();
    const std::vector<std::string> names = shuffledPhotoNames(kWindowEntries);
    std::vector<unsigned char> window(RESDATFILE::kDirectoryWindow);
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(::pread(fd, window.data(), window.size(), 0));
        ::close(fd);
        std::vector<std::string> sorted = names;
        std::sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted.data());
    }
    state.counters["entries"] = kWindowEntries;
}
BENCHMARK(BM_BaselineReadWindowAndSortNames)->Unit(benchmark::kMicrosecond);

// 20,000 entries do not fit the window (an entry takes its name + 17 bytes), so the directory
// is filled in memory, sorted as the reader keeps it.
constexpr int kLookupEntries = 20000;

std::vector<std::string> materialNames(int count)
{
    static const char* const kWords[] = { "kopie_pilke", "czyta_ksiazke", "pisze_list", "gotuje_zupe", "maluje_plot",
        "spiewa", "biegnie", "myje_naczynia" };
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("fot\\" + std::string(kWords[i % 8]) + "_" + std::to_string(i) + ".jpg");
    return names;
}

void BM_FindEntry20000(benchmark::State& state)
{
    RESDATFILE archive("/nonexistent/tavik-bench.dat");
    for (const std::string& name : materialNames(kLookupEntries))
        archive.header.push_back({ name, 4, 0, 2 });
    std::sort(archive.header.begin(), archive.header.end(),
        [](const FILEENTRY& a, const FILEENTRY& b) { return a.name < b.name; });
    // Half the keys are present in mixed case, half are missing.
    std::vector<std::string> keys = materialNames(kLookupEntries);
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i] = i % 2 ? "FOT" + keys[i].substr(3) : keys[i] + "x";
    std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(archive.FindEntry(keys[next]));
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_FindEntry20000)->Unit(benchmark::kNanosecond);

constexpr size_t kEntryBytes = 1 << 20;

const TempFile& bigEntryArchive()
{
    static const TempFile file = [] {
        ArchiveWriter writer;
        writer.add("wav\\tavik\\zdanie.wav", std::vector<unsigned char>(kEntryBytes, 0x5A));
        return TempFile(writer.bytes());
    }();
    return file;
}

void BM_ReadEntry1MB(benchmark::State& state)
{
    RESDATFILE archive(bigEntryArchive().path());
    std::vector<unsigned char> destination;
    for (auto _ : state) {
        archive.ReadEntry(0, destination);
        benchmark::DoNotOptimize(destination.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kEntryBytes));
}
BENCHMARK(BM_ReadEntry1MB)->Unit(benchmark::kMicrosecond);

void BM_BaselinePread1MB(benchmark::State& state)
{
    int fd = ::open(bigEntryArchive().path().c_str(), O_RDONLY | O_CLOEXEC);
    RESDATFILE archive(bigEntryArchive().path());
    off_t offset = archive.header.at(0).offset;
    std::vector<unsigned char> destination(kEntryBytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(::pread(fd, destination.data(), kEntryBytes, offset));
        benchmark::DoNotOptimize(destination.data());
    }
    ::close(fd);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kEntryBytes));
}
BENCHMARK(BM_BaselinePread1MB)->Unit(benchmark::kMicrosecond);

} // namespace
