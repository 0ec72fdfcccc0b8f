/*
 * Runs a benchmark program and then holds its times against the goals it states. BenchRatio and
 * BenchRatioSum objects made as globals put their goals into a shared list before main starts, and
 * benchNote adds lines to a second list. main hands the run to a reporter that keeps the times by
 * name; afterwards printRatios looks up each goal's names in them. A missed goal shows only in the
 * printed text: the exit code stays 0.
 */
#include "bench/common/Ratios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Goal {
    std::string label;
    // Compared whole with the names Google Benchmark reports, so a fixed iteration count is part
    // of the name ("BM_X/iterations:1").
    std::vector<std::string> numerators;
    std::vector<std::string> denominators;
    double goal = 0;
};

std::vector<Goal>& goals()
{
    // Built on the first call, so a global BenchRatio in another source file can add to it
    // whatever order the files' globals are built in.
    static std::vector<Goal> list;
    return list;
}

std::vector<std::string>& notes()
{
    static std::vector<std::string> list;
    return list;
}

std::vector<std::string> split(const std::string& names)
{
    std::vector<std::string> out;
    std::stringstream in(names);
    // "BM_A+BM_B" gives two names, an empty text none. Blanks around the "+" stay in the names,
    // which are then not found.
    for (std::string name; std::getline(in, name, '+');)
        out.push_back(name);
    return out;
}

// The console output as usual, and the real time of every benchmark kept by name.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // Failed runs and the aggregates of repetitions (mean, median) are left out; of several
        // runs with one name the last counts.
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
                times[run.benchmark_name()] = run.GetAdjustedRealTime() * unit;
                cpuTimes[run.benchmark_name()] = run.GetAdjustedCPUTime() * unit;
            }
    }

    std::map<std::string, double> times;    // real seconds per iteration
    std::map<std::string, double> cpuTimes; // of this process's CPU
};

// False as soon as one name has no time; total then holds only part of the sum.
bool sum(const std::map<std::string, double>& times, const std::vector<std::string>& names, double& total)
{
    total = 0;
    for (const std::string& name : names) {
        auto it = times.find(name);
        if (it == times.end())
            return false;
        total += it->second;
    }
    return true;
}

void printRatios(const std::map<std::string, double>& times, const std::map<std::string, double>& cpuTimes)
{
    if (!goals().empty())
        std::printf("\nRatios (real time, this run):\n");
    for (const Goal& g : goals()) {
        double top = 0, bottom = 0;
        // A benchmark that failed or was filtered out ends up here. The test of bottom also
        // catches an empty list of denominators, whose sum is 0.
        if (!sum(times, g.numerators, top) || !sum(times, g.denominators, bottom) || bottom <= 0) {
            std::printf("  %-70s not measured\n", g.label.c_str());
            continue;
        }
        double ratio = top / bottom, cpuTop = 0, cpuBottom = 0;
        bool cpu = sum(cpuTimes, g.numerators, cpuTop) && sum(cpuTimes, g.denominators, cpuBottom) && cpuBottom > 0;
        std::printf("  %-70s %6.2f (goal <= %.2f) %s; CPU time of this process %.2f\n", g.label.c_str(), ratio, g.goal,
            ratio <= g.goal ? "met" : "MISSED", cpu ? cpuTop / cpuBottom : 0.0);
    }
    for (const std::string& line : notes())
        std::printf("  %s\n", line.c_str());
}

// The module's log goes below APPDATA; a benchmark run logs into a folder of its own that
// disappears with it, so no run leaves files behind or slows down the next one.
class TemporaryAppData {
public:
    TemporaryAppData()
    {
        // mkdtemp writes the real name over the X's in pattern. If it fails, m_folder stays empty,
        // APPDATA keeps its value and the destructor removes nothing.
        std::string pattern = (std::filesystem::temp_directory_path() / "tavik-bench-appdata-XXXXXX").string();
        if (::mkdtemp(pattern.data())) {
            m_folder = pattern;
            ::setenv("APPDATA", m_folder.c_str(), 1);
        }
    }
    ~TemporaryAppData()
    {
        std::error_code ignored;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ignored);
    }

private:
    std::string m_folder;
};

} // namespace

BenchRatio::BenchRatio(std::string numerator, std::string denominator, double goal)
{
    goals().push_back({ numerator + " / " + denominator, { numerator }, { denominator }, goal });
}

BenchRatioSum::BenchRatioSum(std::string label, std::string numerators, std::string denominators, double goal)
{
    goals().push_back({ std::move(label), split(numerators), split(denominators), goal });
}

void benchNote(const std::string& line)
{
    notes().push_back(line);
}

int main(int argc, char** argv)
{
    TemporaryAppData appData;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printRatios(reporter.times, reporter.cpuTimes);
    return 0;
}
