// A simulated patient trains with the real exercise window: the level path follows the
// thresholds, the same seed gives the same training, and the record is the one a scripted
// training with the same clicks gives.
#include "host/PlanPreviewDialog.h"
#include "host/ResultsPrinter.h"
#include "host/plan/PlanChart.h"
#include "host/plan/SimulationOutput.h"
#include "host/simulate/PlanSimulation.h"
#include "settings/SettingInput.h"
#include "support/Cp1250.h"
#include "tests/screen/WindowFixture.h"
#include "tests/tools/RunProgram.h"
#include "widgets/EventLoop.h"
#include "widgets/Input.h"
#include "widgets/Renderer.h"

#include <gtest/gtest.h>

namespace {

// Each test changes the shared plan and then calls run, so a setting made for one run stays for
// the next in the same test unless it is replaced.
class SimulateTest : public WindowFixture {
protected:
    // Four verb levels of six verbs, four photos a screen; the archive is written, the
    // fixture's own window is not used.
    void SetUp() override
    {
        ArchiveContents c;
        // The start numbers are six apart, so the levels get verbs 1-6, 7-12, 13-18 and 19-24 and
        // share none.
        c.verbs = listOf({ verbLinesFrom(1, 6), verbLinesFrom(7, 6), verbLinesFrom(13, 6), verbLinesFrom(19, 6) });
        c.recordingMs = 800;
        makeWindow(c);
        window.reset();
        plan.archive = archivePath;
        plan.patient.reactionMedian = 1.0;
        plan.patient.reactionSpread = 0.2;
    }

    SimulatedTraining run(uint32_t seed = 7)
    {
        // A function that returns a value cannot use ASSERT, so after a failed simulation the
        // caller still gets t. Tests that index its path or answers therefore assert their size
        // first.
        SimulatedTraining t;
        std::string error;
        EXPECT_TRUE(simulateTraining(plan, seed, t, &error)) << error;
        return t;
    }

    Plan plan;
};

TEST_F(SimulateTest, AlwaysRightClimbsOneLevelAtEachDecisionAndEndsAboveTheLast)
{
    // A single share holds for all levels, since the last one given also serves the levels above
    // it.
    plan.patient.accuracy = { 1.0 };
    SimulatedTraining t = run();
    ASSERT_EQ(t.path.size(), 4u);
    for (size_t i = 0; i < t.path.size(); ++i) {
        EXPECT_EQ(t.path[i].decision, 'N') << i;
        // The recorded level is the one after the decision: 2, 3, 4 and, for the fourth decision,
        // min(5, 4) = 4. That last step up has no level to go to and ends the training.
        EXPECT_EQ(t.path[i].level, std::min<int>(int(i) + 2, 4)) << i;
        if (i > 0) {
            EXPECT_GT(t.path[i].seconds, t.path[i - 1].seconds);
        }
    }
    EXPECT_EQ(t.end, TrainingEnd::AboveLastLevel);
    EXPECT_EQ(t.finalLevel, 4);
    EXPECT_EQ(t.score, 100);
    for (const GivenAnswer& a : t.answers)
        EXPECT_TRUE(a.correct);
}

TEST_F(SimulateTest, NeverRightEndsBelowTheFirstLevel)
{
    plan.patient.accuracy = { 0.0 };
    SimulatedTraining t = run();
    ASSERT_FALSE(t.path.empty()) << endName(t.end) << " " << t.seconds << " " << t.answers.size() << "\n"
                                 << t.resultsText;
    // Only the last decision is fixed here: a step down from level 1 is what ends the training.
    EXPECT_EQ(t.path.back().decision, 'P');
    EXPECT_EQ(t.end, TrainingEnd::BelowFirstLevel);
    EXPECT_EQ(t.finalLevel, 1);
    // The score is not cut off at zero, so a training of wrong answers goes negative.
    EXPECT_LT(t.score, 0);
}

TEST_F(SimulateTest, AccuracyByLevelHoldsItsLastShareAbove)
{
    // Right on level 1, never right above: up once, then down, then up again...
    plan.patient.accuracy = { 1.0, 0.0 };
    SimulatedTraining t = run();
    // The patient goes up and down between levels 1 and 2, so the path has no fixed length. Its
    // first three steps show the pattern.
    ASSERT_GE(t.path.size(), 3u);
    EXPECT_EQ(t.path[0].decision, 'N');
    EXPECT_EQ(t.path[1].decision, 'P');
    EXPECT_EQ(t.path[1].level, 1);
    EXPECT_EQ(t.path[2].decision, 'N');
}

TEST_F(SimulateTest, TheSameSeedGivesTheSameTraining)
{
    // Shares between 0 and 1 make right, wrong and late answers depend on the random draws, so
    // equal results really show that the seed governs them.
    plan.patient.accuracy = { 0.7 };
    plan.patient.lateShare = 0.1;
    plan.settings = { { "CkCzasReakcji", "1" }, { "ECzasReakcji", "15" }, { "ECzasTreningu", "5" } };
    SimulatedTraining a = run(11), b = run(11), c = run(12);
    EXPECT_EQ(a.resultsText, b.resultsText);
    ASSERT_EQ(a.answers.size(), b.answers.size());
    for (size_t i = 0; i < a.answers.size(); ++i)
        EXPECT_EQ(a.answers[i].seconds, b.answers[i].seconds);
    // Guards against a seed that is ignored, which the equalities above would not notice.
    EXPECT_NE(a.resultsText, c.resultsText);
    EXPECT_EQ(a.end, TrainingEnd::Time);
    // The time limit is five minutes, but the screen under way may still be finished, so the bound
    // is wider than the setting.
    EXPECT_LT(a.seconds, 10 * 60.0);
    EXPECT_GT(a.answers.size(), 10u);
    // The streamed text is evaluated only when the check fails, so the index is not used on an
    // empty list.
    EXPECT_TRUE(a.panelMessages.empty()) << a.panelMessages[0];

    plan.settings = { { "ECzasTreningu", "2" } }; // below the panel's range: corrected, and said
    SimulatedTraining refused = run(11);
    ASSERT_EQ(refused.panelMessages.size(), 1u);
    EXPECT_NE(refused.panelMessages[0].find("5 - 60"), std::string::npos) << refused.panelMessages[0];
}

TEST_F(SimulateTest, TheRecordIsTheOneOfAScriptedTrainingWithTheSameClicks)
{
    plan.patient.accuracy = { 0.8 };
    plan.settings = { { "ECzasTreningu", "4" } };
    SimulatedTraining simulated = run(5);
    ASSERT_GT(simulated.answers.size(), 5u);

    // The same clicks at the same virtual times on a window of our own.
    static std::string text;
    // The callback's lambda captures nothing and reaches the text because it is static. A static
    // also outlives the test, so a repeated run in the same process must start by emptying it.
    text.clear();
    {
        // The backend and its scope are declared before the panel and the window, so they outlive
        // both: locals are destroyed in reverse order.
        HeadlessBackend replay { 1024, 768 };
        BackendScope replayScope { replay };
        TTavikPanelForm panel { nullptr };
        panel.show();
        std::string error;
        ASSERT_TRUE(applySetting(panel, "ECzasTreningu", "4", &error)) << error;
        TTavikMainForm w(nullptr, panel, archivePath);
        // Must be the seed of the simulated run. With another one the window would draw other
        // screens, and the same slots would no longer hold the same answers.
        w.engine.random().seed(5);
        w.resultsCallback = [](TRN_RESULTS& r) { text = formatResults(r); };
        // The clicks are queued first because showModal does not return until the window closes.
        // Each callback keeps its own copy of the answer, while w is held by reference and lives
        // until the block ends.
        for (const GivenAnswer& a : simulated.answers)
            replay.after(a.seconds, [&w, a] { Input::click(*w.slot(a.slot).photo()); });
        w.showModal();
    }
    EXPECT_EQ(text, simulated.resultsText);
}

TEST_F(SimulateTest, TheMedianFollowsTheRunsStillTraining)
{
    SimulatedTraining a, b, c;
    a.startLevel = b.startLevel = c.startLevel = 1;
    a.seconds = 100;
    b.seconds = 200;
    c.seconds = 300;
    // A step holds its second, the level from then on and the decision.
    a.path = { { 10, 2, 'N' } };
    b.path = { { 20, 2, 'N' }, { 150, 3, 'N' } };
    c.path = { { 50, 1, 'C' } };
    std::vector<SimulatedTraining> runs { a, b, c };
    // Before the first step the start level counts, a step counts from its own second on, and
    // after the end of the run the level is 0, for no longer training.
    EXPECT_EQ(levelAt(a, 5), 1);
    EXPECT_EQ(levelAt(a, 10), 2);
    EXPECT_EQ(levelAt(a, 101), 0);
    EXPECT_EQ(medianLevelAt(runs, 30), 2);  // 2, 2, 1
    // The first run ended at 100, so two are left, on levels 3 and 1. With an even number the
    // median lies midway: (3 + 1) / 2 = 2.
    EXPECT_EQ(medianLevelAt(runs, 160), 2); // 3, 1
    EXPECT_EQ(medianLevelAt(runs, 250), 1); // 1
    EXPECT_EQ(medianLevelAt(runs, 301), 0); // none
    PlanSummary s = summarise(runs);
    EXPECT_EQ(s.runs, 3);
}

TEST_F(SimulateTest, TheSubcommandPrintsAFixedPathForAFixedSeed)
{
    std::vector<std::string> args = { "simulate", archivePath, "--accuracy", "1", "--reaction", "1,0.2", "--seed", "3",
        "--runs", "2", "--png", log.dir().file("plan.png") };
    ProgramResult first = runProgram("tavik-inspect", args);
    ProgramResult second = runProgram("tavik-inspect", args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    // The first run takes the given seed 3 and the second the next one, 4, so one seed fixes the
    // whole output.
    EXPECT_NE(first.out.find("run\t1\t3\nstart\t1\nstep\t"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("run\t2\t4\n"), std::string::npos);
    // Both runs end above level 4, so the share that ended early is 2 / 2 = 1.000.
    EXPECT_NE(first.out.find("summary\truns\t2\nfinal-level\t4\t2\nended\tabove-last-level\t2\n"
                             "ended-early\t2\t1.000\nmean-score\t100.00\n"),
        std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find("results: hostValue1=0 hostValue2=0 LevelStart=1 LevelStop=4 "), std::string::npos);
}

TEST_F(SimulateTest, TheSubcommandNamesARejectedArgument)
{
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The cases for other options also pass a valid --accuracy. It is required, and without it the
    // message would be about that instead.
    const std::vector<Case> cases = {
        { { "--accuracy", "1.5" }, "--accuracy: oczekiwano udziałów od 0 do 1" },
        { {}, "--accuracy: ta opcja jest wymagana" },
        { { "--accuracy", "1", "--reaction", "0" }, "--reaction: oczekiwano MEDIANY" },
        { { "--accuracy", "1", "--late", "x" }, "--late: oczekiwano udziału" },
        { { "--accuracy", "1", "--runs", "0" }, "--runs: oczekiwano liczby całkowitej" },
        { { "--accuracy", "1", "--bogus" }, "nieznana opcja „--bogus”" },
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = { "simulate", archivePath };
        args.insert(args.end(), c.args.begin(), c.args.end());
        ProgramResult r = runProgram("tavik-inspect", args);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

} // namespace

namespace {

TEST(SimulationOutputTest, RunsComeBackFromThePrintedRecords)
{
    // The first run has results lines after its end, one of them with a semicolon inside a value,
    // and these must not disturb the runs that follow.
    const std::string printed = "run\t1\t3\nstart\t2\nstep\t40.5\t3\tN\nstep\t90.0\t2\tP\nend\ttime\t1800.0\n"
                                "results: hostValue1=0 LevelStart=2 score=41.5 Percent=99\n"
                                "results: Props=a; b\n"
                                "run\t2\t4\nstart\t1\nend\tbelow-first-level\t300.0\n"
                                "run\t3\t5\nstart\t1\nstep\t10.0\t2\tN\n" // cut off: dropped
                                "summary\truns\t3\n";
    std::vector<SimulatedTraining> runs = parseSimulationOutput(printed);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].seed, 3u);
    EXPECT_EQ(runs[0].startLevel, 2);
    ASSERT_EQ(runs[0].path.size(), 2u);
    EXPECT_EQ(runs[0].path[1].seconds, 90.0);
    EXPECT_EQ(runs[0].path[1].decision, 'P');
    // The final level is not printed in the run's record: it is that of the last step, here 2, or
    // the start level when there was no step, as in the second run.
    EXPECT_EQ(runs[0].finalLevel, 2);
    EXPECT_EQ(runs[0].end, TrainingEnd::Time);
    EXPECT_EQ(runs[0].score, 41.5);
    EXPECT_EQ(runs[1].finalLevel, 1);
    EXPECT_EQ(runs[1].end, TrainingEnd::BelowFirstLevel);
    EXPECT_EQ(parseSimulationOutput("garbage\nrun\tx\n\n").size(), 0u);
}

class PlanPreviewTest : public SimulateTest {
protected:
    std::string simulator() const { return std::string(TAVIK_PROGRAM_FOLDER) + "/tavik-inspect"; }
};

TEST_F(PlanPreviewTest, StartsFromTheRecentTrainingsAndShowsTheRunsOfTheChildProcess)
{
    TrainingRecord a, b;
    a.Correct = 6;
    a.Total = 8;
    a.TimeExp = 1;
    a.avgReaction = 2.0;
    b.Correct = 3;
    b.Total = 4;
    b.avgReaction = 3.0;
    PlanPreviewDialog dialog(nullptr, archivePath, { { "ECzasTreningu", "5" } }, { a, b }, simulator());
    // The counts are added up first: (6 + 3) / (8 + 4) = 75 %. The late share likewise is 1 / 12,
    // shown as 8, while the reaction time is the plain mean of 2.0 and 3.0, not weighted by
    // answers.
    EXPECT_EQ(dialog.accuracyField()->text(), "75");
    EXPECT_EQ(dialog.reactionField()->text(), "2,5");
    EXPECT_EQ(dialog.lateField()->text(), "8");
    dialog.runsField()->setText("3");
    dialog.lateField()->setText("0");
    dialog.show();
    ASSERT_TRUE(dialog.start()) << dialog.statusLabel()->caption();
    EXPECT_FALSE(dialog.startButton()->isEnabled());
    int turns = 0;
    // The count of turns bounds the wait, so a child process that hangs fails the next assertion
    // instead of stopping the tests.
    EventLoop::runUntil([&] { return !dialog.isRunning() || ++turns > 2000000; });
    ASSERT_FALSE(dialog.isRunning());
    ASSERT_EQ(dialog.runs().size(), 3u);
    for (const SimulatedTraining& r : dialog.runs())
        EXPECT_LE(r.seconds, 12 * 60.0); // five minutes of training and the last screen, not thirty
    EXPECT_TRUE(dialog.startButton()->isEnabled());
    std::string error;
    EXPECT_TRUE(Renderer::renderToPng(dialog, log.dir().file("plan-preview.png"), &error)) << error;
    EXPECT_TRUE(Renderer::renderToPng(dialog, std::string(TAVIK_PROGRAM_FOLDER) + "/../plan-preview.png", &error));
}

TEST_F(PlanPreviewTest, AFieldOutOfRangeOrNoSimulatorIsSaidAndNothingRuns)
{
    PlanPreviewDialog dialog(nullptr, archivePath, {}, {}, simulator());
    EXPECT_EQ(dialog.accuracyField()->text(), "80");
    dialog.accuracyField()->setText("120");
    EXPECT_FALSE(dialog.start());
    EXPECT_FALSE(dialog.isRunning());
    // The caption is in code page 1250, so it is converted before the search for UTF-8 text.
    EXPECT_NE(cp1250::toUtf8(dialog.statusLabel()->caption()).find("od 0 do 100"), std::string::npos);
    PlanPreviewDialog without(nullptr, archivePath, {}, {}, "");
    EXPECT_FALSE(without.start());
    EXPECT_NE(cp1250::toUtf8(without.statusLabel()->caption()).find("tavik-inspect"), std::string::npos);
}

} // namespace
