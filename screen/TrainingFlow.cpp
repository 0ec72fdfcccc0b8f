// The one-second state machine of the training, the time-out clock animation, the blinking of
// the target frame, the pause and the stop.
#include "screen/TrainingFlow.h"

#include "screen/ScreenTexts.h"

#include "engine/TrainingState.h"
#include "support/Clock.h"
#include "support/Cp1250.h"
#include "support/DateTime.h"
#include "support/Mytime.h"

#include <algorithm>

namespace {

// Runs a training from start to close, apart from any window: tick() is called once a second and
// moves m_engine.task from state to state, while everything visible or audible goes through
// m_view. A state either has its own tick method or counts task.phase down and then runs its end
// method, which picks the next state. startTraining() must succeed before start() enters the
// Starting state and switches the tick on. pauseKey() and stop() step in from outside by changing
// the same state. Times are fractions of a day.
constexpr double kSecond = 1.0 / 86400.0;

std::string levelMessage(LevelDecision decision)
{
    switch (decision) {
    case LevelDecision::Kept:
        return screenText(ScreenText::LevelKept);
    case LevelDecision::Raised:
        return screenText(ScreenText::LevelRaised);
    case LevelDecision::Lowered:
        return screenText(ScreenText::LevelLowered);
    default:
        return "";
    }
}

} // namespace

TrainingFlow::TrainingFlow(CTavik& engine, TrainingView& view)
    : m_engine(engine)
    , m_view(view)
{
}

bool TrainingFlow::startTraining()
{
    // Taken before the settings are read; the time worked on the bar is measured from this moment.
    m_showTime = Now();
    // On false the engine's training has not been started.
    if (!m_engine.readSettings())
        return false;
    m_engine.startTraining();
    return true;
}

void TrainingFlow::start(int32_t startLevel)
{
    m_trainingOver = false;
    m_startLevel = startLevel;
    // wait() divides by this tempo, so it has to be set before a phase is computed.
    m_tempo = m_engine.props.Szybkosc;
    resetScreen();
    m_view.placeMessageLabels();
    // A plain 5, not passed through wait(), so the lead-in is the same at each tempo: the sixth
    // tick finds the phase below zero and runs endStarting.
    m_engine.task.phase = 5;
    m_engine.task.state = TrainingState::Starting;
    // Switched on after state and phase are in place, so the first tick already finds Starting.
    // The prompt plays asynchronously and does not hold up the countdown.
    m_view.runTick(true);
    if (m_engine.props.InformacjaSluchowa)
        m_view.play(screenText(ScreenText::PromptRecording), TrainingView::Playback::Async);
}

void TrainingFlow::close(ResultsCallback callback)
{
    // m_userBreak tells the engine whether stop() was called during this training.
    m_engine.closeTraining(m_userBreak, callback);
}

void TrainingFlow::tick()
{
    using enum TrainingState;
    // The states that count their phase down and then run their end action.
    struct Countdown {
        TrainingState state;
        bool addPause; // the state's time is no reaction time
        void (TrainingFlow::*end)();
    };
    // The order of the entries has no meaning, as each state occurs once. A new state that counts
    // down needs an entry here; without one its phase stands still.
    static const Countdown countdowns[] = { { JudgedDetection, true, &TrainingFlow::endJudgedDetection },
        { JudgedAnalysis, true, &TrainingFlow::endJudgedAnalysis }, { ScreenDone, true, &TrainingFlow::endScreenDone },
        { AnswerChosen, false, &TrainingFlow::endAnswerChosen }, { BeforeRetry, true, &TrainingFlow::endBeforeRetry },
        { NextTarget, true, &TrainingFlow::endNextTarget }, { AfterTimeout, true, &TrainingFlow::endAfterTimeout },
        { Starting, true, &TrainingFlow::endStarting }, { Retry, true, &TrainingFlow::endRetry },
        { ShowCorrectPending, true, &TrainingFlow::endShowCorrectPending } };
    CCwiczenie& t = m_engine.task;
    switch (t.state) {
    case Answering:
        return tickAnswering();
    case Paused:
        t.pauseTime += kSecond;
        m_engine.pauseTotal += kSecond;
        return;
    case TimedOut:
        return tickTimedOut();
    case Ending:
        return tickEnding();
    case TrainingTimeOver:
        return tickTrainingTimeOver();
    case LevelMessage:
        t.pauseTime += kSecond;
        m_view.showCenter(false);
        // False, since this branch has already added the second to pauseTime.
        if (countdown(false))
            endLevelMessage();
        return;
    default:
        break;
    }
    for (const Countdown& c : countdowns) {
        if (c.state == t.state) {
            if (countdown(c.addPause))
                (this->*c.end)();
            // Ends the search even though the end action may have changed the state. Otherwise
            // AfterTimeout turning into Starting or Retry style entries further down could be
            // ticked twice in one second.
            return;
        }
    }
}

// One tick of a state that counts down; true when its end action is due.
bool TrainingFlow::countdown(bool addPause)
{
    if (addPause)
        m_engine.task.pauseTime += kSecond;
    m_engine.task.phase -= 1;
    // Zero is not yet the end: a phase of 1 goes to 0 on the first tick and to -1 on the second,
    // which returns true.
    return m_engine.task.phase < 0;
}

void TrainingFlow::tickAnswering()
{
    CCwiczenie& t = m_engine.task;
    const CProperties& p = m_engine.props;
    double limit = SecondsToTime(std::clamp(p.CzasReakcji, 0, 86399));
    // Pauses push the deadline back. With a limit of 30 seconds and 10 seconds paused, the
    // time-out comes once more than 40 seconds have passed since startTime.
    if (t.startTime + limit + t.pauseTime < Now()) {
        t.timeExceeded = 1;
        t.corrections = 0;
        t.correct = false;
        startTimeout();
    }
    // Truncation to whole seconds would turn 2.9999999 into 2, and the addend prevents that. The
    // guard below avoids dividing by a limit of zero.
    int seconds = static_cast<int>((Now() - t.startTime - t.pauseTime) * 86400.0 + 1e-6);
    if (p.CzasReakcji > 0)
        m_view.setClockFraction(static_cast<float>(1.0 - double(seconds) / p.CzasReakcji));
    updateInfoLines();
    m_idleSeconds += 1;
    if (m_idleSeconds > p.Opoznienie) {
        if (p.PonownaPrez && m_autoReplayPending) {
            m_countReplay = false;
            replay();
        }
        // Also cleared when PonownaPrez is off, so switching it on later does not set off an
        // overdue replay.
        m_autoReplayPending = false;
    }
}

void TrainingFlow::updateInfoLines()
{
    // The time worked leaves out every pause of the training, as the training time itself does,
    // so that the time left reaches zero when the training time is over.
    double worked = Now() - m_showTime - m_engine.pauseTotal;
    TrainingView::InfoLines lines;
    // The locale writes times in UTF-8; the bar takes Windows-1250 like every text of the module.
    lines.worked = cp1250::fromUtf8(formatLongTime(std::max(0.0, worked)));
    lines.left = cp1250::fromUtf8(formatLongTime(std::max(0.0, trainingLimit() - worked)));
    lines.level = std::to_string(m_engine.material.virtualLevel(m_engine.props.Poziom) + 1);
    CTavik::AnswerCounts counts = m_engine.answerCounts();
    lines.correct = std::to_string(counts.correct);
    lines.incorrect = std::to_string(counts.incorrect);
    m_view.showInfoLines(lines);
}

void TrainingFlow::tickTimedOut()
{
    CCwiczenie& t = m_engine.task;
    t.pauseTime += kSecond;
    t.phase -= 1;
    if (t.phase >= 0) {
        m_view.showFeedback(FeedbackKind::TimeOver);
        if (m_engine.props.InformacjaSluchowa && t.timeoutSound)
            m_view.play(screenText(ScreenText::TimeOverSound), TrainingView::Playback::Sync);
        t.timeoutSound = false;
        // Together with the decrement the phase gains one per tick. Starting at 2 it goes to 3,
        // then to 4 and so back to 0, and the third tick falls through to the end below.
        t.phase += 2;
        if (t.phase > 3)
            t.phase = 0;
        return;
    }
    // Stops the fading of the clock, which guardTick drives while the state is TimedOut.
    m_view.runGuard(false);
    m_view.setGuardInterval(200);
    t.state = TrainingState::AfterTimeout;
    // Rearmed for the next time-out, since the first tick of this one cleared it.
    t.timeoutSound = true;
    t.startTime = Now() - t.pauseTime;
}

void TrainingFlow::tickEnding()
{
    CCwiczenie& t = m_engine.task;
    t.pauseTime += kSecond;
    t.phase -= 1;
    m_view.showFeedback(FeedbackKind::Blank);
    if (t.phase >= 0)
        return;
    // Leaving Ending before the window closes means that a later tick cannot ask for the closing
    // again from here.
    t.state = TrainingState::Answering;
    m_view.closeWindow();
}

void TrainingFlow::tickTrainingTimeOver()
{
    m_engine.task.phase -= 1;
    m_view.showFeedback(FeedbackKind::Blank);
    if (m_engine.task.phase < 0)
        m_view.closeWindow();
}

void TrainingFlow::endJudgedDetection()
{
    endJudged(false);
}

void TrainingFlow::endJudgedAnalysis()
{
    endJudged(true);
}

void TrainingFlow::endRetry()
{
    m_blink = 0;
    presentAgain();
}

void TrainingFlow::endJudged(bool analysis)
{
    CCwiczenie& t = m_engine.task;
    // Holds if kindValid() is false; otherwise a right answer leads to NextTarget and a wrong one
    // to a retry, with the correct answer shown first in analysis.
    t.state = TrainingState::Answering;
    t.timeExceeded = 0;
    t.corrections = 0;
    if (t.correct) {
        if (kindValid()) {
            t.state = TrainingState::NextTarget;
            t.phase = wait(2);
        }
        return;
    }
    t.corrections = 1;
    if (kindValid()) {
        t.state = analysis ? TrainingState::ShowCorrectPending : TrainingState::Retry;
        t.phase = wait(2);
    }
}

void TrainingFlow::endAnswerChosen()
{
    CCwiczenie& t = m_engine.task;
    const CProperties& p = m_engine.props;
    t.state = p.Detekcja ? TrainingState::JudgedDetection : TrainingState::JudgedAnalysis;
    t.phase = wait(6);
    t.timeoutSound = true;
    // Read before judgeAnswer(), so the frame lands on the slot that was chosen even if judging
    // moves the cursor. The clamp keeps it a valid index.
    int slot = std::clamp(t.cursorSlot, 0, kSlots - 1);
    bool correct = judgeAnswer();
    m_view.showAnswerFrame(slot, correct);
    if (p.InformacjaWzrokowa) {
        m_view.showFeedback(correct ? FeedbackKind::Right : FeedbackKind::Wrong);
        // Painted now, because the synchronous sound that follows keeps the window from painting
        // until it ends.
        m_view.repaintBar();
    }
    if (p.InformacjaSluchowa)
        m_view.play(correct ? "_ping_dobrze.wav" : "_ping_zle.wav", TrainingView::Playback::Sync);
    // Restarts the reaction time at zero: the seconds of AnswerChosen and the length of the sound
    // drop out of the next measurement.
    t.startTime = Now() - t.pauseTime;
}

void TrainingFlow::endBeforeRetry()
{
    m_blink = 0;
    if (kindValid()) {
        m_engine.task.state = TrainingState::Retry;
        m_engine.task.phase = wait(2);
    }
}

void TrainingFlow::endNextTarget()
{
    // Without replacement the found photos just leave the screen. With it, replaceFound() is tried
    // first and a new screen follows when it returns false.
    if (!m_engine.props.Uzupelnianie) {
        dropFound();
        return;
    }
    // A screen that replaces its found photos never runs out of them; the training time is
    // checked at the end of a screen, so once it is over the screen ends here.
    if (trainingTimeOver()) {
        finishScreen("", 0);
        return;
    }
    if (!replaceFound())
        newScreen();
}

void TrainingFlow::endAfterTimeout()
{
    if (m_engine.props.Analiza) {
        m_view.showFeedback(FeedbackKind::CorrectShown);
        m_view.repaintBar();
        // BeforeRetry is handed over as the state to follow, the same one the path without Analiza
        // sets itself.
        showCorrectAnswer(10, TrainingState::BeforeRetry);
        return;
    }
    m_engine.task.phase = wait(2);
    m_engine.task.state = TrainingState::BeforeRetry;
}

void TrainingFlow::endStarting()
{
    // Set before newScreen(), so a state chosen there is not overwritten.
    m_engine.task.state = TrainingState::Answering;
    m_view.showCenter(true);
    m_view.restoreBarItems(BarItems::All);
    newScreen();
}

void TrainingFlow::endScreenDone()
{
    CCwiczenie& t = m_engine.task;
    const CProperties& p = m_engine.props;
    // Takes precedence over the level message: once the time is up, a pending level decision is
    // not announced.
    if (trainingTimeOver()) {
        t.phase = wait(7);
        t.state = TrainingState::TrainingTimeOver;
        m_view.setMessages(screenText(ScreenText::TrainingTimeOver), "");
        m_view.showCenter(false);
        m_view.showFeedback(FeedbackKind::Blank);
        m_trainingOver = true;
        return;
    }
    if (p.InformacjaZmianyPoziomu && m_engine.levelDecision != LevelDecision::None) {
        m_view.showCenter(false);
        t.phase = wait(7);
        t.state = TrainingState::LevelMessage;
        m_view.showLevelMessage(levelMessage(m_engine.levelDecision));
        // Reset after the text has been fetched, so the same decision does not come up again after
        // the next screen.
        m_engine.levelDecision = LevelDecision::None;
        return;
    }
    t.state = TrainingState::Answering;
    m_engine.nextTaskNumber();
    newScreen();
}

void TrainingFlow::endLevelMessage()
{
    m_engine.task.state = TrainingState::Answering;
    m_view.showCenter(true);
    // endScreenDone left this step out when it showed the message, so the task number advances
    // once per screen on both paths.
    m_engine.nextTaskNumber();
    newScreen();
}

void TrainingFlow::endShowCorrectPending()
{
    m_view.showFeedback(FeedbackKind::CorrectShown);
    m_view.repaintBar();
    showCorrectAnswer(10, TrainingState::Retry);
}

void TrainingFlow::guardTick()
{
    CCwiczenie& t = m_engine.task;
    // The timer may still fire after the state has moved on; it then switches itself off without
    // touching the clock.
    if (t.state != TrainingState::TimedOut) {
        m_view.runGuard(false);
        return;
    }
    t.fadeSteps += 1;
    // 50 steps of 0.02 empty a full clock. Later calls set exactly 0 instead of subtracting
    // further.
    if (t.fadeSteps <= 50) {
        m_fadeValue -= 0.02f;
        m_view.setClockFraction(m_fadeValue);
    } else {
        m_view.setClockFraction(0);
    }
}

void TrainingFlow::blinkTick()
{
    int32_t target = m_engine.task.target;
    bool slot = target >= 0 && target < kSlots;
    // m_blink alternates between 1 (hide next) and 2 (show next). Setting it to 0, as endRetry and
    // endBeforeRetry do, ends the blinking on the next call.
    if (m_blink == 1) {
        if (slot)
            m_view.showBlinkFrame(target, false);
        m_blink = 2;
    } else if (m_blink == 2) {
        if (slot)
            m_view.showBlinkFrame(target, true);
        m_blink = 1;
    } else {
        m_view.runBlink(false);
    }
}

void TrainingFlow::pauseKey()
{
    CCwiczenie& t = m_engine.task;
    if (t.state == TrainingState::Paused) {
        m_view.hideSummary();
        t.state = t.savedState;
        t.phase = wait(t.savedPhase);
        m_view.showCenter(true);
        m_view.restoreBarItems(BarItems::Unmarked);
        return;
    }
    // A pause can start only while an answer is awaited; in the other states the key has no
    // effect.
    if (t.state != TrainingState::Answering)
        return;
    TRN_RESULTS r = m_engine.segmentSummary();
    r.LevelStart = m_startLevel;
    // The level in play and the training time as the bar's clock counts them: a segment without
    // answers yet has neither.
    r.LevelStop = m_engine.material.virtualLevel(m_engine.props.Poziom) + 1;
    // Computed before the state becomes Paused, so the summary shows the time worked up to the key
    // press, with earlier pauses taken out.
    r.workTime = std::max(0.0, Now() - m_showTime - m_engine.pauseTotal);
    m_view.showSummary(r, trainingLimit());
    t.pauses += 1;
    t.savedState = TrainingState::Answering;
    t.savedPhase = wait(t.phase);
    t.state = TrainingState::Paused;
    m_view.showCenter(false);
    m_view.setMessages(screenText(ScreenText::Pause), "");
    m_view.showFeedback(FeedbackKind::Blank);
}

void TrainingFlow::stop()
{
    m_view.runBlink(false);
    m_userBreak = true;
    m_view.hideSummary();
    // The first call shows the end message and lets Ending count down; a second call during that
    // time closes at once. So does a call after the training time has run out, when the end
    // message has been shown already.
    if (m_engine.task.state == TrainingState::Ending || m_trainingOver) {
        m_view.closeWindow();
        return;
    }
    m_view.showCenter(false);
    m_view.setMessages(screenText(ScreenText::TrainingEnd), "");
    m_view.showFeedback(FeedbackKind::Blank);
    m_engine.task.state = TrainingState::Ending;
    m_engine.task.phase = wait(7);
}

int32_t TrainingFlow::wait(int32_t n) const
{
    // The tempo dialog can answer 0 and a settings list can hold anything: the waiting times
    // are defined for the three tempi only, so any other value counts as the nearest of them.
    return n / std::clamp(m_tempo, 1, 3);
}

double TrainingFlow::trainingLimit() const
{
    // Capped at an hour: 90 minutes count as 60, which is 60/1440 or about 0.0417 of a day.
    int32_t minutes = m_engine.props.CzasTreningu < 60 ? m_engine.props.CzasTreningu : 60;
    return minutes / (24.0 * 60.0);
}

bool TrainingFlow::kindValid() const
{
    int32_t kind = m_engine.kindOfLevel(m_engine.props.Poziom);
    // Kinds 0 to 2 are the ones with a follow-up state; for others endJudged goes back to
    // Answering.
    return kind >= 0 && kind <= 2;
}

bool TrainingFlow::trainingTimeOver() const
{
    // The limit is reached later by the length of the pauses: 20 minutes with 3 paused end 23
    // minutes after trainingStart.
    return m_engine.trainingStart + m_engine.props.CzasTreningu / 1440.0 + m_engine.pauseTotal < Now();
}

void TrainingFlow::setTempo(int32_t tempo)
{
    // Nothing marked in the dialog keeps the tempo the training had.
    if (tempo < 1 || tempo > 3)
        return;
    // Kept in both places: wait() reads m_tempo, and start() takes it from the settings again. A
    // phase already counting down is not rescaled.
    m_tempo = tempo;
    m_engine.props.Szybkosc = tempo;
}

int TrainingFlow::removedCount() const
{
    // Counted afresh from the slots at each call, so there is no separate counter to keep in step.
    return static_cast<int>(
        std::count_if(m_slots.begin(), m_slots.end(), [](const SlotState& s) { return s.removed; }));
}
