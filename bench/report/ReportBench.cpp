// Speed of a patient's history and its reports for 5,000 trainings: the history view (table
// and chart) filled and drawn headless at 1024 x 768 (goal: 30 ms), the CSV export written
// (goal: 100 ms) and the PDF report written (goal: 2 s). Each is also given as a ratio to a
// floor measured in the same run: drawing an empty form of the same size, and writing the same
// number of bytes to a file and syncing it.
#include "host/history/HistoryView.h"
#include "host/report/CsvExport.h"
#include "host/report/PdfReport.h"
#include "support/DateTime.h"
#include "tests/common/TempDir.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Widgets.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <unistd.h>

namespace {

constexpr int kTrainings = 5000;

// Five thousand trainings, a few a week over years, with a settings text of a real size.
const std::vector<TrainingRecord>& trainings()
{
    static const std::vector<TrainingRecord> all = [] {
        std::vector<TrainingRecord> out;
        std::string props;
        // Fifty settings, from "TavikSetting0=0; " to "TavikSetting49=343; ", shared by all
        // records.
        for (int i = 0; i < 50; ++i)
            props += "TavikSetting" + std::to_string(i) + "=" + std::to_string(i * 7) + "; ";
        for (int i = 0; i < kTrainings; ++i) {
            TrainingRecord r;
            r.id = i + 1;
            r.recordKey = "key" + std::to_string(i);
            // With a day as 1, the trainings start 0.45 of a day apart, the first at 09:00
            // (0.375). The last, 4999 * 0.45 = 2249.55 days on, falls in February 2026, before the
            // 31 December 2026 that the view and the report are given.
            r.startedAt = isoFromDateTime(encodeDate(2020, 1, 1) + i * 0.45 + 0.375);
            r.workSeconds = 900 + i % 300;
            r.LevelStart = 1 + i / 500;
            // Runs 100 trainings ahead of LevelStart, so the last 100 of every 500 end one level
            // higher than they began: i = 399 gives 1 and 1, i = 400 gives 1 and 2.
            r.LevelStop = 1 + (i + 100) / 500;
            r.Total = 20 + i % 9;
            // The factor runs from 5/15 to 14/15, so Correct is never 0 and never reaches Total.
            r.Correct = r.Total * (i % 10 + 5) / 15;
            r.score = (i % 50) * 2 - 10;
            r.avgReaction = 3 + (i % 17) / 4.0;
            r.Props = props + "TavikRBZdania=1; TavikUDNoElements=6; ";
            r.Percent = 99;
            r.producer = { "lxr_Tavik", "1.0", "lexoria 1.0" };
            out.push_back(r);
        }
        return out;
    }();
    return all;
}

// The name has Polish letters, so the exports also have text beyond ASCII to write.
Patient patient()
{
    Patient p;
    p.id = 1;
    p.name = "Zofia Żółć-Gęślak";
    p.note = "Afazja ruchowa";
    return p;
}

struct ViewForm {
    // The backend and its scope are declared before the form so that they exist when it is built
    // and outlive it.
    HeadlessBackend headless { 1024, 768 };
    BackendScope scope { headless };
    TForm form { nullptr };
    HistoryView* view = nullptr;
    PixelBuffer frame { 1024, 768 };
    ViewForm()
    {
        form.setBounds(0, 0, 1024, 768);
        form.font().setName("Arial");
        form.font().setSize(11);
        view = new HistoryView(&form);
        view->setParent(&form);
        // Leaves a margin of 8 on every side: 8 + 1008 + 8 = 1024 and 8 + 752 + 8 = 768.
        view->setBounds(8, 8, 1008, 752);
        form.show();
    }
};

void BM_FloorEmptyFrame(benchmark::State& state)
{
    ViewForm f;
    // With the view hidden, the same form and frame cost only what an empty window costs, the base
    // of both view ratios.
    f.view->hide();
    for (auto _ : state)
        Renderer::render(f.form, f.frame);
}
BENCHMARK(BM_FloorEmptyFrame)->Unit(benchmark::kMillisecond);

void BM_HistoryViewFilledAndDrawn(benchmark::State& state)
{
    ViewForm f;
    for (auto _ : state) {
        f.view->setTrainings(trainings(), encodeDate(2026, 12, 31));
        Renderer::render(f.form, f.frame);
    }
}
BENCHMARK(BM_HistoryViewFilledAndDrawn)->Unit(benchmark::kMillisecond);

void BM_HistoryViewDrawn(benchmark::State& state)
{
    ViewForm f;
    // Filled once before the loop, so only the drawing is timed; BM_HistoryViewFilledAndDrawn has
    // both in its loop.
    f.view->setTrainings(trainings(), encodeDate(2026, 12, 31));
    for (auto _ : state)
        Renderer::render(f.form, f.frame);
}
BENCHMARK(BM_HistoryViewDrawn)->Unit(benchmark::kMillisecond);

void BM_FloorSyncedWriteOfTheCsvBytes(benchmark::State& state)
{
    TempDir folder;
    // The export is built once just to learn its length; the floor then writes that many bytes of
    // filler.
    std::string bytes(trainingsCsv(patient(), trainings()).size(), 'x');
    for (auto _ : state) {
        int fd = ::open(folder.file("floor").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // A short write counts as a failure too, as the floor would otherwise be timed on fewer
        // bytes. fsync makes the time include getting the data to the disk.
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || ::fsync(fd) != 0)
            state.SkipWithError("the floor's file could not be written");
        ::close(fd);
    }
}
BENCHMARK(BM_FloorSyncedWriteOfTheCsvBytes)->Unit(benchmark::kMillisecond);

void BM_CsvExport(benchmark::State& state)
{
    TempDir folder;
    for (auto _ : state)
        writeTrainingsCsv(folder.file("export.csv"), patient(), trainings());
}
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond);

void BM_PdfReport(benchmark::State& state)
{
    TempDir folder;
    ReportInput input;
    input.patient = patient();
    // The summaries are made before the loop, so the time is that of writeProgressReport alone.
    for (const TrainingRecord& r : trainings())
        input.trainings.push_back(summarize(r));
    input.createdAt = encodeDate(2026, 12, 31);
    for (auto _ : state)
        writeProgressReport(folder.file("report.pdf"), input);
}
// The fixed count becomes part of the reported name, "BM_PdfReport/iterations:3".
BENCHMARK(BM_PdfReport)->Unit(benchmark::kMillisecond)->Iterations(3);

// Prints the runs as usual and keeps each one's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Each time is in the unit its benchmark was registered with. All of them here use
        // kMillisecond; another unit would upset both the printed "ms" and the ratio.
        for (const Run& run : runs)
            if (!run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times; // ms
};

void printRatio(const RatioReporter& reporter, const std::string& name, const std::string& floor, double goalMs)
{
    // Matches the start of the name, so "BM_PdfReport" finds "BM_PdfReport/iterations:3". The
    // floor is looked up by its exact name and so can't have such a suffix.
    auto measured = std::find_if(
        reporter.times.begin(), reporter.times.end(), [&](const auto& t) { return t.first.rfind(name, 0) == 0; });
    auto base = reporter.times.find(floor);
    // Prints nothing when a filter left out either benchmark or one of them failed.
    if (measured == reporter.times.end() || base == reporter.times.end() || base->second <= 0)
        return;
    // 12 ms over a floor of 3 ms prints as "4.00 x". The goal is shown beside the time but not
    // judged.
    std::printf("%s: %.3f ms (goal %.0f ms), %.2f x %s\n", name.c_str(), measured->second, goalMs,
        measured->second / base->second, floor.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio(reporter, "BM_HistoryViewFilledAndDrawn", "BM_FloorEmptyFrame", 30);
    printRatio(reporter, "BM_HistoryViewDrawn", "BM_FloorEmptyFrame", 30);
    printRatio(reporter, "BM_CsvExport", "BM_FloorSyncedWriteOfTheCsvBytes", 100);
    // The PDF is set against the write of the CSV's bytes as well, so its ratio does not refer to
    // the PDF's own size.
    printRatio(reporter, "BM_PdfReport", "BM_FloorSyncedWriteOfTheCsvBytes", 2000);
    benchmark::Shutdown();
    return 0;
}
