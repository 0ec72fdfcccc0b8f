// Speed of the store: storing one training's record (goal: at most 5 ms) and reading what a
// patient's page shows for a patient with 1,000 trainings (goal: the data part of 50 ms).
// Each is also given as a ratio to a floor measured in the same run on the same disk: one
// line appended and synced to a file, and the same 1,000 rows stepped through bare SQLite
// (each column read in its own type).
#include "engine/TRN_RESULTS.h"
#include "host/store/Store.h"
#include "host/store/TrainingRecord.h"
#include "tests/common/TempDir.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <set>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace {

TrainingRecord benchRecord()
{
    TRN_RESULTS results;
    results.startTime = 46387.5;
    results.workTime = 900.0 / 86400;
    results.LevelStart = 2;
    results.LevelStop = 4;
    results.Correct = 40;
    results.Total = 48;
    results.score = 61;
    std::string props(1200, 'p'); // about the size of a real settings text
    results.Props = props.c_str();
    return trainingRecordFromResults(results, { "lxr_Tavik", "1.0", "1.0" });
}

void BM_FloorSyncedLineAppend(benchmark::State& state)
{
    TempDir folder;
    int fd = ::open(folder.file("lines").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    std::string line(1500, 'x');
    line += '\n';
    for (auto _ : state) {
        if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()) || ::fsync(fd) != 0) {
            state.SkipWithError("the write failed");
            break;
        }
    }
    ::close(fd);
}
BENCHMARK(BM_FloorSyncedLineAppend)->Unit(benchmark::kMillisecond);

void BM_StoreOneRecord(benchmark::State& state)
{
    TempDir folder;
    auto store = Store::open(folder.file("bench.db"));
    int64_t patient = store->addPatient("Anna");
    TrainingRecord record = benchRecord();
    for (auto _ : state) {
        record.recordKey = newRecordKey();
        benchmark::DoNotOptimize(store->addTraining(patient, record));
    }
}
BENCHMARK(BM_StoreOneRecord)->Unit(benchmark::kMillisecond);

// A database with one patient of 1,000 trainings (and a few other patients), its path kept.
struct ThousandTrainings {
    ThousandTrainings()
    {
        auto store = Store::open(path);
        for (int i = 0; i < 20; ++i)
            store->addPatient("Pacjent " + std::to_string(i));
        patient = store->addPatient("Anna");
        store->saveSettings(patient, { { "RBZdania", "1" }, { "UDNoElements", "6" }, { "CkZestawy", "1" } });
        TrainingRecord record = benchRecord();
        for (int i = 0; i < 1000; ++i) {
            record.recordKey = newRecordKey();
            char start[32];
            std::snprintf(start, sizeof start, "2026-%02d-%02dT09:00:00.000", 1 + i / 28 % 12, 1 + i % 28);
            record.startedAt = start;
            store->addTraining(patient, record);
        }
    }
    TempDir folder;
    std::string path = folder.file("thousand.db");
    int64_t patient = 0;
};

ThousandTrainings& thousand()
{
    static ThousandTrainings data;
    return data;
}

void BM_FloorStepThousandRows(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(thousand().path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM trainings WHERE patient_id = ?1", -1, &query, nullptr);
    for (auto _ : state) {
        sqlite3_bind_int64(query, 1, thousand().patient);
        int64_t sum = 0;
        while (sqlite3_step(query) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(query); ++c) {
                switch (sqlite3_column_type(query, c)) {
                case SQLITE_INTEGER:
                    sum += sqlite3_column_int64(query, c);
                    break;
                case SQLITE_FLOAT:
                    sum += static_cast<int64_t>(sqlite3_column_double(query, c));
                    break;
                default:
                    sum += sqlite3_column_bytes(query, c);
                }
            }
        }
        sqlite3_reset(query);
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
}
BENCHMARK(BM_FloorStepThousandRows)->Unit(benchmark::kMillisecond);

// What the patient's page reads: the patient, the settings, the last trainings, the whole
// history for its list, and the patients' list it came from.
void BM_ReadPatientWithThousandTrainings(benchmark::State& state)
{
    auto store = Store::open(thousand().path);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->patients());
        benchmark::DoNotOptimize(store->patient(thousand().patient));
        benchmark::DoNotOptimize(store->settings(thousand().patient));
        benchmark::DoNotOptimize(store->lastTrainings(thousand().patient, 10));
        std::vector<TrainingRecord> all = store->trainings(thousand().patient);
        if (all.size() != 1000) {
            state.SkipWithError("the trainings were not all stored");
            break;
        }
    }
}
BENCHMARK(BM_ReadPatientWithThousandTrainings)->Unit(benchmark::kMillisecond);

// Prints the runs as usual and keeps each one's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions the median stands for a benchmark; without, its one run.
        for (const Run& run : runs) {
            bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !isMedian))
                continue;
            if (isMedian || !medians.count(run.run_name.str()))
                times[run.run_name.str()] = run.GetAdjustedRealTime();
            if (isMedian)
                medians.insert(run.run_name.str());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times; // in the unit of each benchmark (ms here)
    std::set<std::string> medians;
};

void printRatio(const RatioReporter& reporter, const char* name, const char* floor, double goalMs)
{
    auto measured = reporter.times.find(name);
    auto base = reporter.times.find(floor);
    if (measured == reporter.times.end() || base == reporter.times.end() || base->second <= 0)
        return;
    std::printf("%s: %.3f ms (goal %.0f ms), %.2f x %s\n", name, measured->second, goalMs,
        measured->second / base->second, floor);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio(reporter, "BM_StoreOneRecord", "BM_FloorSyncedLineAppend", 5);
    printRatio(reporter, "BM_ReadPatientWithThousandTrainings", "BM_FloorStepThousandRows", 50);
    benchmark::Shutdown();
    return 0;
}
