// The training flow without a window: a view that records what it is asked to show, an engine
// on a small archive, fake settings and a clock moved by hand.
#include "screen/TrainingFlow.h"
#include "engine/TrainingState.h"
#include "support/Cp1250.h"
#include "support/DateTime.h"
#include "tests/engine/FakeSettings.h"
#include "tests/material/MaterialFixture.h"
#include "tests/screen/WindowFixture.h"

#include "engine/EngineWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The engine is connected to a window of its own, apart from the flow's view. These tests look at
// nothing it shows, so its methods do nothing.
class NoWindow : public EngineWindow {
public:
    void setMessages(const std::string&, const std::string&) override { }
    void hideCenterPanel() override { }
    void blankControlBar() override { }
};

// Records the calls that tell what the flow decided; painting details are left out.
class RecordingView : public TrainingView {
public:
    // Decisions as text in the order they were made, such as "answer frame 2 right" or "drop 2",
    // so a test can search for one or look at the last.
    std::vector<std::string> calls;
    // Kept apart from the calls so that a test can count the recordings alone.
    std::vector<std::string> plays;
    // Stands for the guard timer's running state. No timer fires behind it: a test calls guardTick
    // itself.
    bool guard = false;
    int guardInterval = 200;
    bool blinking = false;
    bool centerShown = false;
    int closes = 0;
    int cursorSlot = -1;
    bool cursorShown = false;

    void showCenter(bool shown) override { centerShown = shown; }
    void setMessages(const std::string& info, const std::string&) override { calls.push_back("messages " + info); }
    void clearInfoMessage() override { }
    void placeMessageLabels() override { }
    void showLevelMessage(const std::string& text) override { calls.push_back("level " + text); }
    void showSummary(const TRN_RESULTS&, double) override { calls.push_back("summary"); }
    void hideSummary() override { }
    void closeWindow() override { ++closes; }
    void repaintWindow() override { }
    void showFeedback(FeedbackKind kind) override
    {
        // The kind is recorded as its number, so reordering FeedbackKind changes the expected
        // texts; the blank bar is "feedback 5".
        calls.push_back("feedback " + std::to_string(static_cast<int>(kind)));
    }
    void repaintBar() override { }
    void restoreBarItems(BarItems) override { }
    void showClock(bool) override { }
    void setClockFraction(float) override { }
    void showSpeaker(bool) override { }
    void showInfoLines(const InfoLines&) override { }
    void runTick(bool) override { }
    bool isGuardRunning() const override { return guard; }
    void runGuard(bool on) override { guard = on; }
    void setGuardInterval(int milliseconds) override { guardInterval = milliseconds; }
    void runBlink(bool on) override { blinking = on; }
    int32_t play(const std::string& entry, Playback) override
    {
        // Returns at once and leaves the clock alone, so a recording takes no time in these tests.
        plays.push_back(entry);
        return 0;
    }
    void clearSlots() override { }
    void setSentenceWidth() override { }
    void setCaptions(int) override { }
    void fitTexts() override { }
    void fitSlotText(int) override { }
    void fitSentence() override { }
    void loadPhotos(int) override { }
    void loadPhoto(int) override { }
    void resetSlotFrames(int) override { }
    void showCursor(int, int slot, CursorVisibility visibility) override
    {
        cursorSlot = slot;
        cursorShown = visibility == CursorVisibility::Shown;
    }
    // Only the visibility changes; cursorSlot keeps the last slot shown.
    void hideCursor() override { cursorShown = false; }
    void showAnswerFrame(int slot, bool right) override
    {
        calls.push_back("answer frame " + std::to_string(slot) + (right ? " right" : " wrong"));
    }
    void showBlinkFrame(int, bool) override { }
    void hideAnswerFrames() override { }
    void dropSlot(int slot) override { calls.push_back("drop " + std::to_string(slot)); }
    void finishSlots() override { calls.push_back("finish"); }
};

// Two verb levels of six verbs; four photos a screen, a 30-second reaction time, two replays,
// the slow tempo.
class TrainingFlowTest : public ::testing::Test {
protected:
    TrainingFlowTest()
    {
        // Installed before the engine and the flow are built, so neither starts on the real clock.
        // The destructor puts the previous clock back for the tests that follow.
        previous = installClock(&clock);
        settings.checks["CkCzasReakcji"] = true;
        settings.items["CBSzybkosc"] = 0; // slow: a wait of n ticks is n ticks
        makeFlow();
    }
    ~TrainingFlowTest() override { installClock(previous); }

    // A fresh engine, view and flow on the archive.
    void makeFlow()
    {
        std::string path
            = writeMaterialArchive(log.dir(), "", "", listOf({ verbLinesFrom(0, 6), verbLinesFrom(6, 6) }));
        // The flow works on the engine and the view by reference, so it has to go before either is
        // replaced.
        flow.reset();
        engine = std::make_unique<CTavik>(path);
        engine->connect(&settings, &window);
        EXPECT_TRUE(engine->loadMaterial(nullptr));
        // A fixed seed makes the drawn photos and targets the same on every run.
        engine->random().seed(7);
        // Assigned in place: the records are emptied, but the object the new flow refers to stays
        // the one the tests read.
        view = RecordingView {};
        flow = std::make_unique<TrainingFlow>(*engine, view);
    }

    // One second of the training: the clock moves, then the timer fires.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            // The clock goes first, so the tick already sees the second that has passed. The other
            // way round, every time measured would lag one second behind.
            clock.advanceSeconds(1);
            flow->tick();
        }
    }
    // Shown and run through the prompt to the first target.
    void firstTarget()
    {
        flow->startTraining();
        flow->start(1);
        // An ASSERT that fails in here leaves only this helper; the calling test carries on, so
        // its own checks may then fail as well.
        ASSERT_EQ(task().state, TrainingState::Starting);
        ASSERT_EQ(flow->tempo(), 1);
        // The prompt lasts six ticks, and the sixth presents the first target.
        ticks(6);
        ASSERT_EQ(task().state, TrainingState::Answering);
        ASSERT_GE(task().target, 0);
        ASSERT_LT(task().target, 4);
    }
    // The cursor put on a slot and the answer chosen, then ticks until it is judged.
    void answerAt(int slot)
    {
        flow->placeCursor(1, slot, CursorVisibility::Shown);
        flow->chooseAnswer();
        // Two ticks lead from the chosen answer to its verdict, so the caller finds the task in
        // JudgedDetection.
        ticks(2);
    }
    // Looked up at each call, because makeFlow replaces the engine; a reference kept across it
    // would dangle.
    CCwiczenie& task() { return engine->task; }

    LogCapture log;
    // A fixed start makes the times the same on every run, and only ticks moves the clock on.
    ManualClock clock { encodeDate(2026, 12, 31) + encodeTime(9, 0, 0) };
    Clock* previous = nullptr;
    FakeSettings settings;
    NoWindow window;
    RecordingView view;
    std::unique_ptr<CTavik> engine;
    // Declared after the engine and the view, so it is destroyed before the objects it refers to.
    std::unique_ptr<TrainingFlow> flow;
};

TEST_F(TrainingFlowTest, TheFirstScreenFollowsThePromptWithTheTargetsRecordingAndTheCursorOnTheFirstSlot)
{
    firstTarget();
    EXPECT_TRUE(view.centerShown);
    EXPECT_EQ(view.cursorSlot, 0);
    EXPECT_TRUE(view.cursorShown);
    // Exactly one: with CkInformacjaSluchowa left off the prompt is not spoken, and the target's
    // recording is the only sound.
    ASSERT_EQ(view.plays.size(), 1u);
    EXPECT_EQ(view.plays[0], "wav\\Tavik\\" + task().item(CElement::Sound, task().target) + ".wav");
    for (int s = 0; s < 4; ++s)
        EXPECT_TRUE(flow->slot(s).frameShown) << s;
}

TEST_F(TrainingFlowTest, TheSpokenPromptIsTheRecordingNamedAfterItsText)
{
    settings.checks["CkInformacjaSluchowa"] = true;
    flow->startTraining();
    flow->start(1);
    // No tick has passed yet, so the single recording is the prompt itself, played as the training
    // starts.
    ASSERT_EQ(view.plays.size(), 1u);
    // The prompt's text ends with a full stop, which the file name does not repeat before its
    // extension.
    EXPECT_EQ(view.plays[0], cp1250::fromUtf8("Proszę pokazać właściwe zdjęcie.wav"));
}

// The judging decides and records; the view is told the verdict; the next state follows it.
TEST_F(TrainingFlowTest, ARightAnswerTakesTheFoundPhotoOffAndAWrongOneAsksAgain)
{
    struct Case {
        bool right;
        const char* frame;
        TrainingState afterJudging;
        int removed;
    };
    for (const Case& c :
        { Case { true, " right", TrainingState::NextTarget, 1 }, Case { false, " wrong", TrainingState::Retry, 0 } }) {
        SCOPED_TRACE(c.right ? "right" : "wrong");
        // Each case needs its own engine and view, or the answer and the calls of the first would
        // be counted in the second.
        makeFlow();
        firstTarget();
        int target = task().target;
        // The slot after the target, going round at the end: for target 3 the wrong choice is slot
        // 0.
        int chosen = c.right ? target : (target + 1) % 4;
        answerAt(chosen);
        EXPECT_EQ(task().state, TrainingState::JudgedDetection);
        EXPECT_EQ(task().correct, c.right);
        EXPECT_EQ(task().answersGiven, 1);
        EXPECT_EQ(engine->answers.size(), 1u);
        EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "answer frame " + std::to_string(chosen) + c.frame),
            view.calls.end());
        // The verdict stays for 7 ticks at the slow tempo. The 3 after them lead to the next
        // question, for a right answer as for a wrong one.
        ticks(7);
        EXPECT_EQ(task().state, c.afterJudging);
        ticks(3);
        EXPECT_EQ(task().state, TrainingState::Answering);
        EXPECT_EQ(flow->removedCount(), c.removed);
        // Only a right answer empties the target's slot; after a wrong one it must stay there to
        // be found.
        EXPECT_EQ(flow->slot(target).frameShown, !c.right);
    }
}

TEST_F(TrainingFlowTest, APauseCountsItsSecondsOutOfTheReactionAndTrainingTimesAndResumesWhereItStood)
{
    firstTarget();
    // Set by hand to a value that is easy to recognise, so the check after the pause shows that
    // the phase is brought back and not started afresh.
    task().phase = 4;
    flow->pauseKey();
    EXPECT_EQ(task().state, TrainingState::Paused);
    EXPECT_EQ(task().pauses, 1);
    EXPECT_FALSE(view.centerShown);
    double pauseBefore = task().pauseTime;
    ticks(5);
    // Days turned into seconds. The clock moves by whole seconds here, so the five ticks must come
    // out as 5 with hardly any tolerance.
    EXPECT_NEAR((task().pauseTime - pauseBefore) * 86400, 5, 1e-6);
    EXPECT_NEAR(engine->pauseTotal * 86400, 5, 1e-6);
    flow->pauseKey();
    EXPECT_EQ(task().state, TrainingState::Answering);
    EXPECT_EQ(task().phase, 4);
    EXPECT_TRUE(view.centerShown);

    // Only a training that waits for an answer pauses.
    task().state = TrainingState::AnswerChosen;
    flow->pauseKey();
    EXPECT_EQ(task().state, TrainingState::AnswerChosen);
    EXPECT_EQ(task().pauses, 1);
}

TEST_F(TrainingFlowTest, WaitingTimesShortenWithTheTempoAndAnyOtherTempoCountsAsTheNearest)
{
    struct Case {
        int32_t tempo;
        int32_t ticksOfSeven;
    };
    // The wait is divided by the tempo in whole numbers: 7 / 1 = 7, 7 / 2 = 3, 7 / 3 = 2. Tempos
    // outside 1 to 3 are drawn to the nearer end, so 0 waits like 1 and 9 like 3.
    for (const Case& c : { Case { 1, 7 }, Case { 2, 3 }, Case { 3, 2 }, Case { 0, 7 }, Case { 9, 2 } }) {
        engine->props.Szybkosc = c.tempo;
        // The flow takes the tempo over from the properties when it starts, so a value set there
        // needs a start before wait follows it.
        flow->start(1);
        EXPECT_EQ(flow->wait(7), c.ticksOfSeven) << c.tempo;
    }
    // The tempo dialog answering nothing keeps the tempo.
    engine->props.Szybkosc = 2;
    flow->start(1);
    flow->setTempo(0);
    EXPECT_EQ(flow->tempo(), 2);
    flow->setTempo(3);
    EXPECT_EQ(flow->tempo(), 3);
    // A tempo chosen during the training is also written back to the properties, so the two stay
    // in step.
    EXPECT_EQ(engine->props.Szybkosc, 3);
}

TEST_F(TrainingFlowTest, TheCursorSkipsAFoundSlotAndMovesOnceUntilTheRepeatGuardRunsOut)
{
    firstTarget();
    int target = task().target;
    answerAt(target);
    // Seven ticks of verdict and three to the next question: the found photo is gone and the
    // cursor may move again.
    ticks(7 + 3);
    ASSERT_FALSE(flow->slot(target).frameShown);
    // For target 1 the cursor starts on slot 0 and must land on 2. For target 0 it starts on 3,
    // passes the end of the row and must land on 1.
    int from = (target + 3) % 4; // the slot before the found one, going right
    flow->placeCursor(1, from, CursorVisibility::Shown);
    // Cleared by hand so that a guard still running from the steps above cannot hold back the
    // first move.
    view.guard = false;
    flow->moveCursor(TrainingFlow::Direction::Right);
    EXPECT_EQ(task().cursorSlot, (target + 1) % 4);
    EXPECT_TRUE(view.guard);
    flow->moveCursor(TrainingFlow::Direction::Right);
    EXPECT_EQ(task().cursorSlot, (target + 1) % 4) << "the guard holds the second move";
    // The guard lasts for one firing of its timer, which also stops it.
    flow->guardTick();
    EXPECT_FALSE(view.guard);
}

TEST_F(TrainingFlowTest, ATimeOutAnimatesTheClockOnTheGuardTimerAndGivesItsIntervalBack)
{
    firstTarget();
    // The replay after ten idle seconds starts the reaction time again.
    int seconds = 0;
    // The bound of 60 lets a time-out that never comes fail at the next check instead of looping
    // for ever.
    while (task().state == TrainingState::Answering && seconds < 60) {
        ticks(1);
        ++seconds;
    }
    ASSERT_EQ(task().state, TrainingState::TimedOut);
    // The limit alone would end the wait after about 30 s. Passing 11 + 29 = 40 shows that the
    // replay set the reaction time going anew.
    EXPECT_GT(seconds, 11 + 29);
    EXPECT_EQ(task().timeExceeded, 1);
    EXPECT_TRUE(view.guard);
    EXPECT_EQ(view.guardInterval, 14);
    EXPECT_FALSE(view.cursorShown);
    // More firings than the 50 steps the animation has, so this also shows that the surplus ones
    // leave the clock at zero.
    for (int i = 0; i < 60; ++i)
        flow->guardTick();
    EXPECT_NEAR(flow->fadeValue(), 0.0f, 1e-4);
    ticks(3);
    EXPECT_EQ(task().state, TrainingState::AfterTimeout);
    EXPECT_FALSE(view.guard);
    EXPECT_EQ(view.guardInterval, 200);
}

TEST_F(TrainingFlowTest, StopShowsTheEndForSevenTicksThenClosesAndASecondStopClosesAtOnce)
{
    firstTarget();
    flow->stop();
    EXPECT_TRUE(flow->isUserBreak());
    EXPECT_EQ(task().state, TrainingState::Ending);
    EXPECT_EQ(view.calls.back(), "feedback 5") << "a blank bar";
    EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "messages KONIEC TRENINGU"), view.calls.end());
    // At the slow tempo the wait is the full 7 ticks, and the tick after it closes the window.
    ticks(7);
    EXPECT_EQ(view.closes, 0);
    ticks(1);
    EXPECT_EQ(view.closes, 1);

    flow->start(1);
    // Puts the flow straight into the ending stage, where another stop skips the remaining ticks.
    // The count of 2 is the close from above and this one.
    task().state = TrainingState::Ending;
    flow->stop();
    EXPECT_EQ(view.closes, 2);
}

} // namespace
