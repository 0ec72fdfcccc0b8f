// The one-second state machine: how long each stage of an answer lasts at each tempo, the
// time-out, the pause, the level message and the end of the training time.
#include "tests/screen/WindowFixture.h"

#include "controlbar/ControlPanel.h"
#include "summary/InfoPanel.h"

namespace {

using enum TrainingState;

// Adds two shorthands for the window tests below. Tempo derives from it as well, so its
// parameterised cases share the same helpers.
class StateMachine : public WindowFixture {
protected:
    // Switches the limit on and then enters its length. The tests call it between makeWindow and
    // showFirstTarget, so the training starts with the limit in force.
    void reactionTime(int seconds)
    {
        settings.CkCzasReakcji->setChecked(true);
        setEdit(settings.ECzasReakcji, seconds);
    }
    std::string feedback() const { return window->bar()->feedbackLabel->caption(); }
};

TEST_F(StateMachine, StartingLastsSixTicksBeforeTheFirstRecording)
{
    makeWindow();
    showFirstTarget();
    std::vector<HeadlessSound::Call> plays = headless.recorder().plays();
    ASSERT_FALSE(plays.empty());
    // Six ticks of one second each put the target's recording at exactly 6000 ms of virtual time.
    EXPECT_EQ(plays.back().atMs, 6000);
    // Without SND_ASYNC the sound is played synchronously: the call returns only when the
    // recording has ended.
    EXPECT_EQ(plays.back().flags & SND_ASYNC, 0u);
    EXPECT_EQ(window->infoLabel()->caption(), cp("Proszę pokazać właściwe zdjęcie."));
}

struct TempoCase {
    // Counted from zero, while the flow counts tempos from 1: item 0 is tempo 1.
    int itemIndex;    // of the tempo list
    int correctTicks; // answer chosen, judged, next target
    int wrongTicks;   // answer chosen, judged, retry
};

class Tempo : public StateMachine, public ::testing::WithParamInterface<TempoCase> { };

TEST_P(Tempo, AnAnswerTakesItsTicksAtEachTempo)
{
    makeWindow();
    // The tempo is chosen before the training is shown, so all the stages counted below run at the
    // same one.
    settings.CBSzybkosc->setItemIndex(GetParam().itemIndex);
    showFirstTarget();
    countTicks();
    // Copied now because a right answer moves task().target on to another photo, and the found
    // slot is still needed for the checks below.
    int32_t found = task().target;
    clickPhoto(true);
    EXPECT_EQ(state(), AnswerChosen);
    ASSERT_TRUE(runUntil([this] { return state() == JudgedDetection; }));
    EXPECT_EQ(feedback(), "DOBRZE");
    ASSERT_TRUE(runUntil([this] { return waitsForAnswer(); }));
    EXPECT_EQ(ticks, GetParam().correctTicks);
    EXPECT_FALSE(window->slot(found).photoPanel()->isVisible());
    EXPECT_TRUE(window->flow().slot(found).removed);
    EXPECT_NE(task().target, found);

    // Restarts the count that countTicks set going, so the wrong answer is measured by itself.
    ticks = 0;
    clickPhoto(false);
    ASSERT_TRUE(runUntil([this] { return state() == JudgedDetection; }));
    EXPECT_EQ(feedback(), cp("ŹLE"));
    ASSERT_TRUE(runUntil([this] { return waitsForAnswer(); }));
    EXPECT_EQ(ticks, GetParam().wrongTicks);
    // The wrong answer is added to the list beside the right one; being asked again replaces
    // nothing.
    ASSERT_EQ(window->engine.answers.size(), 2u);
    EXPECT_TRUE(window->engine.answers[0].correct);
    EXPECT_FALSE(window->engine.answers[1].correct);
    window->close();
}

// Slow takes 2 ticks to the verdict, 7 showing it and 3 up to the next question, 12 together. The
// faster tempos divide the waits, so a wait of 7 becomes 3 and then 2, and the totals fall to 7
// and 5.
INSTANTIATE_TEST_SUITE_P(
    Tempi, Tempo, ::testing::Values(TempoCase { 0, 12, 12 }, TempoCase { 1, 7, 7 }, TempoCase { 2, 5, 5 }));

TEST_F(StateMachine, ATimeOutShowsItsFeedbackTwicePlaysItsSoundOnceAndPresentsAgain)
{
    makeWindow();
    reactionTime(3);
    settings.CkInformacjaSluchowa->setChecked(true);
    showFirstTarget();
    int32_t target = task().target;
    ASSERT_TRUE(runUntil([this] { return state() == TimedOut; }));
    EXPECT_EQ(task().timeExceeded, 1);
    // The guard timer has two jobs: here it drives the animation of the clock, otherwise it holds
    // back repeated arrow keys.
    EXPECT_TRUE(window->guardTimer()->isEnabled());
    countTicks();
    ASSERT_TRUE(runUntil([this] { return state() == AfterTimeout; }));
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(playsOf(cp("minął czas.wav")), 1);
    EXPECT_FALSE(window->guardTimer()->isEnabled());
    // The animation runs the timer at a shorter interval. Unless 200 ms came back here, the arrow
    // keys would repeat too fast afterwards.
    EXPECT_EQ(window->guardTimer()->interval(), 200);
    ASSERT_TRUE(runUntil([this] { return waitsForAnswer(); }));
    EXPECT_TRUE(window->engine.answers.empty()) << "a time-out records no answer by itself";
    // The count outlives the new presentation, because it belongs to the answer still to come.
    // That answer takes it over below, and only then does the task's own count return to 0.
    EXPECT_EQ(task().timeExceeded, 1);
    EXPECT_TRUE(window->slot(target).photoPanel()->isVisible()) << "a time-out keeps every photo";

    clickPhoto(true);
    ASSERT_TRUE(runUntil([this] { return state() == NextTarget; }));
    ASSERT_EQ(window->engine.answers.size(), 1u);
    EXPECT_EQ(window->engine.answers[0].timeExceeded, 1);
    EXPECT_EQ(task().timeExceeded, 0);
    window->close();
}

TEST_F(StateMachine, TheTimeOutClockRunsDownInFiftyStepsOnlyTheFirstTime)
{
    makeWindow();
    reactionTime(2);
    showFirstTarget();
    ASSERT_TRUE(runUntil([this] { return state() == TimedOut; }));
    // The animation steps every 14 ms, so 50 steps take about 700 ms and fit between two
    // one-second ticks.
    ASSERT_TRUE(runUntil([this] { return task().fadeSteps >= 50; }));
    EXPECT_NEAR(window->flow().fadeValue(), 0.0f, 1e-4);
    // No answer is given here, so the same target is presented again and runs into its second
    // time-out.
    ASSERT_TRUE(runUntil([this] { return waitsForAnswer(); }));
    ASSERT_TRUE(runUntil([this] { return state() == TimedOut; }));
    int steps = task().fadeSteps;
    // One interval of the animation, enough for the guard timer to fire once more.
    headless.advance(14);
    ASSERT_TRUE(runUntil([&] { return task().fadeSteps > steps; }));
    // The step count is not set back between time-outs. It goes on from 50, so the first step of
    // the second one already finds the clock run down.
    EXPECT_GT(task().fadeSteps, 50) << "the second time-out of the screen empties the clock at once";
    window->close();
}

TEST_F(StateMachine, APauseStopsReactionAndTrainingTimeAndResumesTheScreen)
{
    makeWindow();
    reactionTime(3);
    showFirstTarget();
    Input::pressKey(vk::Pause);
    EXPECT_EQ(state(), Paused);
    EXPECT_EQ(window->infoLabel()->caption(), "PAUZA");
    EXPECT_FALSE(window->centerPanel()->isVisible());
    EXPECT_TRUE(window->summary()->isVisible());
    EXPECT_EQ(window->summary()->LPoziomPoczatkowy->caption(), "1");
    EXPECT_EQ(task().pauses, 1);
    // Only the growth of pauseTime is compared below, whereas pauseTotal is checked outright
    // because this is the first pause of the training.
    double pauseTimeBefore = task().pauseTime;
    countTicks();
    // The extra 0.2 s keeps the key press clear of a tick, so the number of ticks counted in the
    // pause does not hang on which event comes first.
    headless.after(10.2, [] { Input::pressKey(vk::Pause); });
    ASSERT_TRUE(runUntil([this] { return state() != Paused; }));
    EXPECT_EQ(state(), Answering);
    EXPECT_TRUE(window->centerPanel()->isVisible());
    EXPECT_FALSE(window->summary()->isVisible());
    EXPECT_GE(ticks, 10);
    // Times are held in days, so 86400 turns them into seconds: ten ticks of pause are 10 / 86400
    // of a day.
    EXPECT_NEAR((task().pauseTime - pauseTimeBefore) * 86400, ticks, 0.01);
    EXPECT_NEAR(window->engine.pauseTotal * 86400, ticks, 0.01);
    // No time-out fell due during the pause: the reaction time goes on from where it stood.
    headless.advance(1);
    EventLoop::processMessages();
    EXPECT_EQ(state(), Answering);
    window->close();
}

// The summary of the first pause: the level in play (no answer given yet), and the training
// time and the time left as the bar's clock counts them.
TEST_F(StateMachine, ThePauseSummaryShowsTheLevelInPlayAndTheTrainingTimeSoFar)
{
    makeWindow();
    showFirstTarget();
    // The training time counts from the start of the training, so these 41 s include the six
    // seconds of the prompt.
    ASSERT_TRUE(runUntil([this] { return virtualSeconds() >= 41.0; }));
    Input::pressKey(vk::Pause);
    ASSERT_EQ(state(), Paused);
    const InfoPanel& summary = *window->summary();
    EXPECT_EQ(summary.LPoziomAktualny->caption(), "1");
    EXPECT_EQ(summary.LCzasTreningu->caption(), cp1250::fromUtf8(formatLongTime(encodeTime(0, 0, 41))));
    // A fresh panel allows 30 minutes: 30:00 less 0:41 leaves 29:19.
    EXPECT_EQ(summary.LCzasDoKonca->caption(), cp1250::fromUtf8(formatLongTime(encodeTime(0, 29, 19))));
    window->close();
}

TEST_F(StateMachine, PauseOutsideAnsweringDoesNothing)
{
    makeWindow();
    showFirstTarget();
    clickPhoto(true);
    // The pause key acts only while an answer is awaited. Here one has just been chosen and its
    // judging is under way, so the key must change neither the state nor the screen.
    ASSERT_EQ(state(), AnswerChosen);
    Input::pressKey(vk::Pause);
    EXPECT_EQ(state(), AnswerChosen);
    EXPECT_FALSE(window->summary()->isVisible());
    window->close();
}

TEST_F(StateMachine, EscDuringAPauseEndsTheTrainingAsABreak)
{
    makeWindow();
    showFirstTarget();
    Input::pressKey(vk::Pause);
    countTicks();
    Input::pressKey(vk::Escape);
    EXPECT_EQ(state(), Ending);
    EXPECT_FALSE(window->summary()->isVisible());
    EXPECT_EQ(window->infoLabel()->caption(), "KONIEC TRENINGU");
    // The condition never holds, so the loop runs until the training closes its own window, and
    // runUntil then reports false. The results have been delivered by that time.
    EXPECT_FALSE(runUntil([] { return false; }));
    // At tempo 2 the wait of 7 ticks is 7 / 2 = 3, and the tick after it closes the window: four
    // in all.
    EXPECT_EQ(ticks, 7 / 2 + 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(results.UsrBreak, 1);
}

TEST_F(StateMachine, TheLevelMessageFollowsTheScreenAfterALevelDecision)
{
    ArchiveContents c;
    // Three levels of six verbs: each can fill a screen of four photos, and there is a higher
    // level to move to.
    c.verbs = listOf({ verbLinesFrom(1, 6), verbLinesFrom(7, 6), verbLinesFrom(13, 6) });
    makeWindow(c);
    settings.CkInformacjaZmianyPoziomu->setChecked(true);
    answerEvery(0.5, [this] { clickPhoto(true); });
    ASSERT_TRUE(runUntil([this] { return state() == LevelMessage; }));
    EXPECT_EQ(window->infoLabel()->caption(), cp("Następne zadania będą trudniejsze."));
    EXPECT_EQ(window->infoLabel()->top(), 768 / 3);
    EXPECT_FALSE(window->centerPanel()->isVisible());
    // The decision is already used up when its message appears, so the same one cannot be
    // announced again after the next screen.
    EXPECT_EQ(window->engine.levelDecision, LevelDecision::None);
    countTicks();
    ASSERT_TRUE(runUntil([this] { return state() != LevelMessage; }));
    EXPECT_EQ(ticks, 7 / 2 + 1);
    EXPECT_TRUE(window->centerPanel()->isVisible());
    window->close();
}

TEST_F(StateMachine, TheTrainingTimeEndsAtTheEndOfAScreenAndOnlyEscStillActs)
{
    makeWindow();
    setEdit(settings.ECzasTreningu, 1);
    // Four photos at one answer in 20 s take longer than the one-minute limit, so the time runs
    // out in the middle of a screen. The screen is still played to its end, which is why at least
    // four right answers are expected below.
    answerEvery(20, [this] { clickPhoto(true); });
    ASSERT_TRUE(runUntil([this] { return state() == TrainingTimeOver; }));
    EXPECT_TRUE(window->flow().isTrainingOver());
    EXPECT_EQ(window->infoLabel()->caption(), cp("MINĄŁ CZAS TRENINGU"));
    EXPECT_FALSE(window->centerPanel()->isVisible());
    Input::pressKey(vk::Pause);
    EXPECT_EQ(state(), TrainingTimeOver);
    countTicks();
    EXPECT_FALSE(runUntil([] { return false; }));
    EXPECT_EQ(ticks, 7 / 2 + 1);
    // Running out of time is a regular end; only Esc or an ending signal counts as a break.
    EXPECT_EQ(results.UsrBreak, 0);
    EXPECT_GE(results.Correct, 4);
}

TEST_F(StateMachine, EscDuringATimeOutLeavesTheNextTrainingItsArrowGuard)
{
    makeWindow();
    reactionTime(2);
    showFirstTarget();
    ASSERT_TRUE(runUntil([this] { return state() == TimedOut; }));
    // Leaves the time-out while the guard timer still has its short animation interval, so
    // AfterTimeout, which normally restores it, is not reached.
    Input::pressKey(vk::Escape);
    EXPECT_FALSE(runUntil([] { return false; }));
    // The same window is shown again, so whatever the first training left in its timers would
    // carry over into this one.
    showFirstTarget();
    window->flow().placeCursor(1, 0, CursorVisibility::Shown);
    Input::pressKey(vk::Right);
    // Half of the 200 ms guard. With the 14 ms interval left over, the guard would have run out by
    // now and the second arrow would move the cursor on to slot 2.
    headless.advance(100);
    EventLoop::processMessages();
    Input::pressKey(vk::Right);
    EXPECT_EQ(task().cursorSlot, 1) << "the second arrow within 200 ms is ignored";
    window->close();
}

} // namespace
