#pragma once

#include "engine/CTavik.h"
#include "screen/TrainingView.h"

#include <array>
#include <cstdint>
#include <string>

// What the window shows of one slot. Every panel starts shown, as the design makes it.
struct SlotState {
    bool frameShown = true;   // the border panel: the slot takes part in the screen
    bool captionShown = true; // the caption panel
    bool photoShown = true;   // the photo panel
    bool removed = false;     // found and taken off this screen
};

// The course of one training in the exercise window, without a widget: the one-second state
// machine and its timers' logic, pause accounting, the answers judged, the cursor among the
// slots and what each slot shows. The state code and its countdown live in the engine's task
// record; every effect on the screen goes through the view.
class TrainingFlow {
public:
    static constexpr int kSlots = 6;
    enum class Direction { Left, Up, Right, Down };

    // Neither is owned; both outlive the flow.
    TrainingFlow(CTavik& engine, TrainingView& view);

    // The show: the clock of the training started, then the prompt with the first state.
    // False, and no training, when the settings are refused (the refusal has told the user).
    bool startTraining();
    void start(int32_t startLevel);
    // The close: the results handed to the host.
    void close(ResultsCallback callback);

    // The timers.
    void tick();      // every second
    void guardTick(); // the repeat guard, and the time-out clock's animation
    void blinkTick(); // the blinking of the target frame

    // The training keys and buttons.
    void pauseKey();
    void stop();
    void chooseAnswer();
    void moveCursor(Direction direction);
    void replayByKey(); // Space: the recording again, counted, behind the repeat guard
    void replay();      // the bar's speaker
    void nextScreen();  // the bar's arrow
    void newScreen();
    void replaceRandomSlot(); // a random slot refilled, else a new screen
    void setTempo(int32_t tempo);
    // A click on a photo, a caption, a label of the slot's row (0 captions, 1 photos).
    void clickPhoto(int slot);
    void clickCaption(int slot);                          // -1: not a caption panel
    void pressLabel(int row, int slot, bool rightButton); // slot -1: a label of no slot

    // Presentation steps the window and the tests reach directly.
    void placeCursor(int row, int slot, CursorVisibility visibility);
    bool replaceFound();
    void refilled(int slot);
    void dropFound();
    void presentAgain();
    void finishScreen(const std::string& message, int n);
    void startTimeout();
    void showCorrectAnswer(int n, TrainingState next);
    // Right when the cursor stands on the target; counted and recorded, nothing painted.
    bool judgeAnswer();

    // The layout hid every border and caption; the fitted texts show the slots in use.
    void layoutHidSlots();
    void slotsInUseShown();

    // The caption of a slot by the kind of material.
    std::string captionText(int slot) const;

    // A waiting time of n ticks at the current tempo.
    int32_t wait(int32_t n) const;
    // The training time limit, a time value: CzasTreningu minutes, at most one hour.
    double trainingLimit() const;
    // The current level belongs to one of the three material kinds.
    bool kindValid() const;
    // The training time (CzasTreningu minutes, pauses left out) has run out.
    bool trainingTimeOver() const;

    const SlotState& slot(int s) const { return m_slots[s]; }
    int32_t tempo() const { return m_tempo; }
    int32_t startLevel() const { return m_startLevel; }
    bool isTrainingOver() const { return m_trainingOver; }
    bool isUserBreak() const { return m_userBreak; }
    void clearUserBreak() { m_userBreak = false; }
    void breakOff() { m_userBreak = true; } // the training ends now as a break (the program is ending)
    float fadeValue() const { return m_fadeValue; }
    int32_t blink() const { return m_blink; }
    int removedCount() const;

private:
    bool countdown(bool addPause);
    void tickAnswering();
    void updateInfoLines();
    void tickTimedOut();
    void tickEnding();
    void tickTrainingTimeOver();
    void endJudgedDetection();
    void endJudgedAnalysis();
    void endJudged(bool analysis);
    void endRetry();
    void endAnswerChosen();
    void endBeforeRetry();
    void endNextTarget();
    void endAfterTimeout();
    void endStarting();
    void endScreenDone();
    void endLevelMessage();
    void endShowCorrectPending();

    void resetScreen();
    void prepareCaptions();
    void composeSentence();
    void loadPhotos();
    void loadPhoto(int slot);
    void restoreBar();
    bool anyFrameShown() const;
    void presentTargetStart();
    void drawVisibleTarget();
    void presentTargetFinish();
    void selectByMouse();
    void playRecording();
    int count() const;

    CTavik& m_engine;
    TrainingView& m_view;
    std::array<SlotState, kSlots> m_slots {};
    bool m_trainingOver = false;
    bool m_userBreak = false;
    int32_t m_tempo = 1;   // 1 slow, 2 normal, 3 fast
    double m_showTime = 0; // date-time of the show
    int32_t m_idleSeconds = 0;
    bool m_autoReplayPending = true;
    bool m_countReplay = false;
    int32_t m_startLevel = 0;
    float m_fadeValue = 1.0f;
    int32_t m_blink = 0;
};
