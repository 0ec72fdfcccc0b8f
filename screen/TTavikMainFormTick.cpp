// The one-second state machine of the training, the time-out clock animation and the blinking
// of the target frame.
#include "screen/TTavikMainForm.h"

#include "controlbar/ControlPanel.h"
#include "media/Media.h"
#include "screen/TrainingState.h"
#include "support/Cp1250.h"
#include "support/DateTime.h"
#include "support/Mytime.h"

#include <algorithm>

namespace {

// Drives a training as a state machine: TimerSecTimer runs once a second, looks at
// engine.task.state, and either runs a tick method or counts task.phase down and calls the end
// method of that state. The end methods choose what follows, so control passes from a chosen
// answer to its judgement, then to a retry, the next target or a new screen. Times are fractions
// of a day, and the reaction time is now() less task.startTime less task.pauseTime. Two further
// timers drain the clock after a time-out and blink the target's frame.
constexpr double kSecond = 1.0 / 86400.0;

// "MINĄŁ CZAS TRENINGU"
const char* const kTrainingTimeOver = "MIN\xA5\xA3 CZAS TRENINGU";

const char* levelMessage(char decision)
{
    switch (decision) {
    case 'C':
        return "Prosz\xEA po\xE6wiczy\xE6 podobne zadania.";
    case 'N':
        // The literal is split because a hex escape takes in every hex digit that follows it:
        // unsplit, the "d" of the next piece would become part of the escape. The "a" after \xB3
        // below needs the same split.
        return "Nast\xEApne zadania b\xEA"
               "d\xB9 trudniejsze.";
    case 'P':
        return "Nast\xEApne zadania b\xEA"
               "d\xB9 \xB3"
               "atwiejsze.";
    default:
        return "";
    }
}

} // namespace

// At most one end action runs per tick. States that are neither in the switch nor in the table let
// the tick pass without effect.
void TTavikMainForm::TimerSecTimer()
{
    using namespace TrainingState;
    // The states that count their phase down and then run their end action.
    struct Countdown {
        int32_t state;
        // False for AnswerChosen, whose seconds therefore still count as reaction time until
        // endAnswerChosen restarts the measurement.
        bool addPause; // the state's time is no reaction time
        void (TTavikMainForm::*end)();
    };
    static const Countdown countdowns[] = { { JudgedDetection, true, &TTavikMainForm::endJudgedDetection },
        { JudgedAnalysis, true, &TTavikMainForm::endJudgedAnalysis },
        { ScreenDone, true, &TTavikMainForm::endScreenDone }, { AnswerChosen, false, &TTavikMainForm::endAnswerChosen },
        { BeforeRetry, true, &TTavikMainForm::endBeforeRetry }, { NextTarget, true, &TTavikMainForm::endNextTarget },
        { AfterTimeout, true, &TTavikMainForm::endAfterTimeout }, { Starting, true, &TTavikMainForm::endStarting },
        { Retry, true, &TTavikMainForm::endRetry },
        { ShowCorrectPending, true, &TTavikMainForm::endShowCorrectPending } };
    CCwiczenie& t = engine.task;
    switch (t.state) {
    case Answering:
        return tickAnswering();
    case Paused:
        // The pause is booked twice on purpose: pauseTime keeps it out of the reaction time of
        // this task, pauseTotal out of the time of the whole training.
        t.pauseTime += kSecond;
        engine.pauseTotal += kSecond;
        return;
    case TimedOut:
        return tickTimedOut();
    case Ending:
        return tickEnding();
    case TrainingTimeOver:
        return tickTrainingTimeOver();
    case LevelMessage:
        t.pauseTime += kSecond;
        CenterPanel->hide();
        // The pause second was added above, so countdown gets false; with true it would be counted
        // twice.
        if (countdown(false))
            endLevelMessage();
        return;
    default:
        break;
    }
    // The return after a match matters, because the loop compares with the live state. BeforeRetry
    // can switch to Retry, which stands later in the table, and without the return Retry would
    // lose its first second in the same tick.
    for (const Countdown& c : countdowns) {
        if (c.state == t.state) {
            if (countdown(c.addPause))
                (this->*c.end)();
            return;
        }
    }
}

// One tick of a state that counts down; true when its end action is due.
bool TTavikMainForm::countdown(bool addPause)
{
    if (addPause)
        engine.task.pauseTime += kSecond;
    // The test comes after the decrement, so a phase of n lasts n + 1 ticks: 2 goes to 1, 0 and
    // -1, and the end action runs on the third tick. A phase of 0 ends on the next tick.
    engine.task.phase -= 1;
    return engine.task.phase < 0;
}

void TTavikMainForm::tickAnswering()
{
    CCwiczenie& t = engine.task;
    const CProperties& p = engine.props;
    // The setting is held to 0..86399, the seconds that fit in one day, before it is turned into a
    // day fraction.
    double limit = SecondsToTime(std::clamp(p.CzasReakcji, 0, 86399));
    if (t.startTime + limit + t.pauseTime < now()) {
        t.timeExceeded = 1;
        t.corrections = 0;
        t.correct = false;
        StartTimeout();
    }
    // The small addend keeps a whole second that came out as 4.9999999 from being cut down to 4.
    int seconds = static_cast<int>((now() - t.startTime - t.pauseTime) * 86400.0 + 1e-6);
    // A limit of zero would divide by zero, so the clock is then left alone. With a limit of 20
    // and 5 seconds gone the clock shows 1 - 5/20 = 0.75.
    if (p.CzasReakcji > 0)
        controlBar->SetClockFraction(static_cast<float>(1.0 - double(seconds) / p.CzasReakcji));
    updateInfoLines();
    idleSeconds += 1;
    // With Opoznienie at 10 this holds from the eleventh counted second on. The pending flag is
    // cleared whether or not a replay took place, so the replay happens once until the flag is set
    // again.
    if (idleSeconds > p.Opoznienie) {
        if (p.PonownaPrez && autoReplayPending) {
            countReplay = false;
            GlosnikClick();
        }
        autoReplayPending = false;
    }
}

void TTavikMainForm::updateInfoLines()
{
    // The time worked leaves out every pause of the training, as the training time itself does,
    // so that the time left reaches zero when the training time is over.
    double worked = now() - showTime - engine.pauseTotal;
    // The locale writes times in UTF-8; the bar takes Windows-1250 like every text of the module.
    controlBar->SetInfoText(2, cp1250::fromUtf8(formatLongTime(std::max(0.0, worked))));
    controlBar->SetInfoText(3, cp1250::fromUtf8(formatLongTime(std::max(0.0, trainingLimit() - worked))));
    // virtualLevel counts from zero and the bar from one, hence the + 1.
    std::string level = std::to_string(engine.material.virtualLevel(engine.props.Poziom) + 1);
    controlBar->SetInfoText(4, level);
    controlBar->SetInfoText(7, level);
    CTavik::AnswerCounts counts = engine.answerCounts();
    controlBar->SetInfoText(5, std::to_string(counts.correct));
    controlBar->SetInfoText(6, std::to_string(counts.incorrect));
}

void TTavikMainForm::tickTimedOut()
{
    CCwiczenie& t = engine.task;
    t.pauseTime += kSecond;
    t.phase -= 1;
    // Each pass takes one off and adds two, so the phase climbs until it passes 3 and drops to 0,
    // and the tick after that ends the state. From 1 it runs 2, 3, 0, and the fourth tick leaves
    // the branch. The sound flag is cleared on the first pass, which keeps the recording from
    // repeating.
    if (t.phase >= 0) {
        controlBar->ShowFeedback(2);
        if (engine.props.InformacjaSluchowa && t.timeoutSound)
            PlayWave(engine.dataFile, "min\xB9\xB3 czas.wav", SND_SYNC);
        t.timeoutSound = false;
        t.phase += 2;
        if (t.phase > 3)
            t.phase = 0;
        return;
    }
    TimerOpoznienie->setEnabled(false);
    TimerOpoznienie->setInterval(200);
    // The phase stays at -1 here, so the end action of AfterTimeout runs on the very next tick.
    t.state = TrainingState::AfterTimeout;
    t.timeoutSound = true;
    // Sets the reaction time back to zero: now() less this start less pauseTime gives 0, while the
    // pauses booked so far stay in pauseTime.
    t.startTime = now() - t.pauseTime;
}

void TTavikMainForm::tickEnding()
{
    CCwiczenie& t = engine.task;
    t.pauseTime += kSecond;
    t.phase -= 1;
    if (controlBar)
        controlBar->ShowFeedback(5);
    if (t.phase >= 0)
        return;
    t.state = TrainingState::Answering;
    close();
}

void TTavikMainForm::tickTrainingTimeOver()
{
    engine.task.phase -= 1;
    controlBar->ShowFeedback(5);
    if (engine.task.phase < 0)
        close();
}

void TTavikMainForm::endJudgedDetection()
{
    endJudged(false);
}

void TTavikMainForm::endJudgedAnalysis()
{
    endJudged(true);
}

void TTavikMainForm::endRetry()
{
    blink = 0;
    PresentAgain();
}

void TTavikMainForm::endJudged(bool analysis)
{
    CCwiczenie& t = engine.task;
    // Answering is the fallback: it stays when the level's kind is not valid, and the branches
    // below replace it otherwise.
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
        // Only the analysis path shows the correct answer before the retry; detection goes
        // straight to Retry.
        t.state = analysis ? TrainingState::ShowCorrectPending : TrainingState::Retry;
        t.phase = wait(2);
    }
}

void TTavikMainForm::endAnswerChosen()
{
    CCwiczenie& t = engine.task;
    const CProperties& p = engine.props;
    t.state = p.Detekcja ? TrainingState::JudgedDetection : TrainingState::JudgedAnalysis;
    t.phase = wait(6);
    t.timeoutSound = true;
    bool correct = JudgeAnswer();
    if (p.InformacjaWzrokowa) {
        // The bar is repainted at once because the synchronous sound below holds this thread until
        // it has finished.
        controlBar->ShowFeedback(correct ? 0 : 1);
        controlBar->repaint();
    }
    if (p.InformacjaSluchowa)
        PlayWave(engine.dataFile, correct ? "_ping_dobrze.wav" : "_ping_zle.wav", SND_SYNC);
    t.startTime = now() - t.pauseTime;
}

void TTavikMainForm::endBeforeRetry()
{
    blink = 0;
    if (kindValid()) {
        engine.task.state = TrainingState::Retry;
        engine.task.phase = wait(2);
    }
}

void TTavikMainForm::endNextTarget()
{
    if (!engine.props.Uzupelnianie) {
        DropFound();
        return;
    }
    // A screen that replaces its found photos never runs out of them; the training time is
    // checked at the end of a screen, so once it is over the screen ends here.
    if (trainingTimeOver()) {
        FinishScreen("", 0);
        return;
    }
    // When ReplaceFound reports false, a fresh screen is built instead.
    if (!ReplaceFound())
        NewScreen();
}

bool TTavikMainForm::trainingTimeOver() const
{
    // CzasTreningu is in minutes and a day has 1440 of them. The pauses move the end back: 30
    // minutes with 2 minutes paused end after 32 minutes by the clock.
    return engine.trainingStart + engine.props.CzasTreningu / 1440.0 + engine.pauseTotal < now();
}

void TTavikMainForm::endAfterTimeout()
{
    if (engine.props.Analiza) {
        controlBar->ShowFeedback(4);
        controlBar->repaint();
        ShowCorrectAnswer(10, TrainingState::BeforeRetry);
        return;
    }
    engine.task.phase = wait(2);
    engine.task.state = TrainingState::BeforeRetry;
}

void TTavikMainForm::endStarting()
{
    engine.task.state = TrainingState::Answering;
    CenterPanel->show();
    controlBar->RestoreItems(true);
    NewScreen();
}

void TTavikMainForm::endScreenDone()
{
    CCwiczenie& t = engine.task;
    const CProperties& p = engine.props;
    // The training time is checked before the level message, so a training that is over ends
    // without announcing a new level.
    if (trainingTimeOver()) {
        t.phase = wait(7);
        t.state = TrainingState::TrainingTimeOver;
        setMessages(kTrainingTimeOver, "");
        CenterPanel->hide();
        controlBar->ShowFeedback(5);
        trainingOver = true;
        return;
    }
    if (p.InformacjaZmianyPoziomu && engine.levelDecision != 0) {
        CenterPanel->hide();
        t.phase = wait(7);
        t.state = TrainingState::LevelMessage;
        LInfo->setTop(clientHeight() / 3);
        LInfo->font().setSize(std::min(clientHeight() / 24, clientWidth() / 32));
        LInfo->setCaption(levelMessage(engine.levelDecision));
        // Cleared after the caption has been read, so one decision is announced once. The next
        // task number is drawn later, in endLevelMessage.
        engine.levelDecision = 0;
        return;
    }
    t.state = TrainingState::Answering;
    engine.nextTaskNumber();
    NewScreen();
}

void TTavikMainForm::endLevelMessage()
{
    engine.task.state = TrainingState::Answering;
    CenterPanel->show();
    engine.nextTaskNumber();
    NewScreen();
}

void TTavikMainForm::endShowCorrectPending()
{
    controlBar->ShowFeedback(4);
    controlBar->repaint();
    ShowCorrectAnswer(10, TrainingState::Retry);
}

void TTavikMainForm::TimerOpoznienieTimer()
{
    CCwiczenie& t = engine.task;
    if (t.state != TrainingState::TimedOut) {
        TimerOpoznienie->setEnabled(false);
        return;
    }
    t.fadeSteps += 1;
    // Fifty steps of 0.02 take off 1.0, a full clock. After that the hand is pinned to 0, so
    // rounding left in the float does not show.
    if (t.fadeSteps <= 50) {
        fadeValue -= 0.02f;
        controlBar->SetClockFraction(fadeValue);
    } else {
        controlBar->SetClockFraction(0);
    }
}

void TTavikMainForm::TimerTicsTimer()
{
    int32_t target = engine.task.target;
    bool slot = target >= 0 && target < kSlots;
    // 1 means the frame is showing and gets hidden, 2 the reverse. Another value, such as the 0
    // set by endRetry, stops the timer on its next tick. The phases alternate even when the target
    // is no valid slot; just the frame is skipped then.
    if (blink == 1) {
        if (slot)
            answerFrames[target]->hide();
        blink = 2;
    } else if (blink == 2) {
        if (slot)
            answerFrames[target]->show();
        blink = 1;
    } else {
        TimerTics->setEnabled(false);
    }
}
