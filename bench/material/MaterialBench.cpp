// Loading the three lists (5,000 element lines in all) and auditing them against a directory of
// 10,000 entries, beside the bare work underneath: reading the same list bytes and splitting
// them into lines, and the directory lookups of an audit that tries both names of every photo
// it does not find as written (the audit itself skips the second name of a picture without a
// blank, which is the same name, so it makes fewer). The goal is a load plus
// audit within two times the bare work. The log is off (the benchmark's APPDATA has no
// product folder), as it is wherever nobody keeps it.
#include "bench/common/Ratios.h"
#include "material/AuditResources.h"
#include "material/EntryNames.h"
#include "material/LoadMaterial.h"
#include "resources/Resdatfile.h"
#include "tools/archive/ArchiveWriter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kExpressionLines = 2000;
constexpr int kSentenceLines = 1500;
constexpr int kVerbLines = 1500;
constexpr int kDirectoryEntries = 10000;
constexpr int kLinesPerLevel = 100;

const char* const kWords[] = { "pies", "kot", "dziecko", "mama", "ch\xB3opiec", "ksi\xB9\xBFka", "pi\xB3ka", "zupa",
    "list", "gazeta", "\x9Cpiewa\xE6", "czyta\xE6", "pisa\xE6", "biega\xE6", "gotowa\xE6", "my\xE6" };

std::string word(int i)
{
    return kWords[i % 16] + std::to_string(i / 16);
}

std::string listOf(int lines, std::string (*line)(int))
{
    std::string text;
    for (int i = 0; i < lines; ++i) {
        if (i % kLinesPerLevel == 0)
            text += "POZIOM " + std::to_string(i / kLinesPerLevel + 1) + "\r\n";
        text += std::to_string(i % kLinesPerLevel + 1) + ". " + line(i) + "\r\n";
    }
    return text;
}

std::string expressionLine(int i)
{
    return word(i) + (i % 3 ? " si\xEA " : " ") + word(i + 7) + " " + word(i + 3);
}

std::string sentenceLine(int i)
{
    return word(i) + " <" + word(i + 1) + "> " + word(i + 2) + " ? [" + word(i + 3) + "] s" + std::to_string(i) + " {"
        + word(i + 1) + "} #" + std::to_string(i % 9);
}

std::string verbLine(int i)
{
    return word(i) + " (" + word(i + 5) + ")" + (i % 2 ? " / v" + std::to_string(i) : "");
}

// The archive in a temporary folder, and the names the audit looks up in it.
struct Fixture {
    std::string folder;
    std::unique_ptr<RESDATFILE> archive;
    std::vector<std::string> lookups;

    Fixture()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavik-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data()) ? pattern : std::string(".");
        ArchiveWriter w;
        w.add(kMaterialListNames[0], listOf(kExpressionLines, expressionLine));
        w.add(kMaterialListNames[1], listOf(kSentenceLines, sentenceLine));
        w.add(kMaterialListNames[2], listOf(kVerbLines, verbLine));
        // The whole directory must fit the reader's 256 KiB window, so with 10,000 entries most
        // names are short fillers and two elements in ten (as many as fit) have their photo and
        // recording.
        std::vector<std::string> present = resourcesOf(w, 2);
        for (int i = 0; static_cast<int>(present.size()) + 3 + i < kDirectoryEntries; ++i)
            w.add(std::to_string(i), "");
        for (const std::string& name : present)
            w.add(name, "");
        w.writeFile(folder + "/lxr_Tavik.dat");
        archive = std::make_unique<RESDATFILE>(folder + "/lxr_Tavik.dat");
        if (archive->header.size() != static_cast<size_t>(kDirectoryEntries))
            std::abort();
        lookups = auditLookups();
    }
    ~Fixture() { std::filesystem::remove_all(folder); }

    // The photo (with "_") and recording of keepOf10 of every ten loaded elements.
    static std::vector<std::string> resourcesOf(const ArchiveWriter& lists, int keepOf10)
    {
        std::string path = std::filesystem::temp_directory_path() / ("tavik-bench-lists-" + std::to_string(::getpid()));
        lists.writeFile(path);
        RESDATFILE archive(path);
        CVektorPoziomow m;
        LevelCounts counts;
        loadMaterial(archive, m, counts, nullptr);
        std::filesystem::remove(path);
        std::vector<std::string> names;
        int n = 0;
        for (const CPoziom& level : m.levels) {
            for (const CZestaw& s : level.sets) {
                if (s.elements[0].picture.empty() || n++ % 10 >= keepOf10)
                    continue;
                names.push_back(entrynames::photoUnderscored(s.elements[0].picture));
                names.push_back(entrynames::recording(s.elements[0].sound));
            }
        }
        return names;
    }

    // The lookups in the audit's order: a photo as written, then with "_" when that failed
    // (also where the two names are the same), and the recording.
    std::vector<std::string> auditLookups() const
    {
        CVektorPoziomow m;
        LevelCounts counts;
        loadMaterial(*archive, m, counts, nullptr);
        std::vector<std::string> names;
        for (const CPoziom& level : m.levels) {
            for (const CZestaw& s : level.sets) {
                for (const CElement& e : s.elements) {
                    if (e.picture.empty())
                        continue;
                    names.push_back(entrynames::photo(e.picture));
                    if (archive->FindEntry(names.back()) < 0)
                        names.push_back(entrynames::photoUnderscored(e.picture));
                    if (!e.sound.empty())
                        names.push_back(entrynames::recording(e.sound));
                }
            }
        }
        return names;
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_LoadAndAudit(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        CVektorPoziomow material;
        LevelCounts counts;
        bool loaded = loadMaterial(*f.archive, material, counts, nullptr);
        auditResources(*f.archive, material);
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["directory"] = static_cast<double>(f.archive->header.size());
    state.counters["lookups"] = static_cast<double>(f.lookups.size());
}

void BM_SplitAndLookup(benchmark::State& state)
{
    Fixture& f = fixture();
    size_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        for (const char* name : kMaterialListNames) {
            std::string bytes;
            f.archive->ReadEntry(f.archive->FindEntry(name), bytes);
            std::string_view rest(bytes);
            for (size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1))
                benchmark::DoNotOptimize(rest.substr(0, end).data());
            lines += std::count(bytes.begin(), bytes.end(), '\n');
        }
        int32_t found = 0;
        for (const std::string& name : f.lookups)
            found += f.archive->FindEntry(name) >= 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["lines"] = static_cast<double>(lines);
}

// The two halves of BM_LoadAndAudit, to see where time goes.
void BM_LoadOnly(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        CVektorPoziomow material;
        LevelCounts counts;
        benchmark::DoNotOptimize(loadMaterial(*f.archive, material, counts, nullptr));
    }
}

void BM_AuditOnly(benchmark::State& state)
{
    Fixture& f = fixture();
    CVektorPoziomow material;
    LevelCounts counts;
    loadMaterial(*f.archive, material, counts, nullptr);
    for (auto _ : state)
        auditResources(*f.archive, material);
}

} // namespace

BENCHMARK(BM_LoadAndAudit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitAndLookup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AuditOnly)->Unit(benchmark::kMillisecond);
BenchRatio loadAndAuditGoal("BM_LoadAndAudit", "BM_SplitAndLookup", 2.0);
