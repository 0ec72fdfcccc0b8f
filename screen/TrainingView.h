#pragma once

#include "controlbar/BarTypes.h"
#include "engine/TRN_RESULTS.h"

#include <cstdint>
#include <string>

// Whether the cursor frame shows where it stands.
enum class CursorVisibility { Hidden, Shown };

// What the training flow does to the exercise window: everything it shows, plays and times.
// The window implements it by painting its widgets; the flow's tests record the calls.
class TrainingView {
public:
    enum class Playback { Async, Sync }; // Sync waits for the end of the recording

    // The lines of the bar's information panel, in the bar's own encoding.
    struct InfoLines {
        std::string worked; // the time worked, pauses left out
        std::string left;   // the training time left
        std::string level;  // the level as the therapist counts it
        std::string correct;
        std::string incorrect;
    };

    virtual ~TrainingView() = default;

    // The window.
    virtual void showCenter(bool shown) = 0; // the panel of the photos
    virtual void setMessages(const std::string& info, const std::string& secondInfo) = 0;
    virtual void clearInfoMessage() = 0;
    virtual void placeMessageLabels() = 0;                      // sizes them and shows the prompt
    virtual void showLevelMessage(const std::string& text) = 0; // in the upper message line
    virtual void showSummary(const TRN_RESULTS& results, double trainingLimit) = 0;
    virtual void hideSummary() = 0;
    virtual void closeWindow() = 0;
    virtual void repaintWindow() = 0;

    // The control bar; each does nothing before the first show made one.
    virtual void showFeedback(FeedbackKind kind) = 0;
    virtual void repaintBar() = 0;
    virtual void restoreBarItems(BarItems which) = 0;
    virtual void showClock(bool shown) = 0;
    virtual void setClockFraction(float fraction) = 0; // 0..1
    virtual void showSpeaker(bool shown) = 0;
    virtual void showInfoLines(const InfoLines& lines) = 0;

    // The timers: the one-second tick, the repeat guard that doubles as the time-out clock's
    // animation, and the blinking of the target frame.
    virtual void runTick(bool on) = 0;
    virtual bool isGuardRunning() const = 0;
    virtual void runGuard(bool on) = 0;
    virtual void setGuardInterval(int milliseconds) = 0;
    virtual void runBlink(bool on) = 0;

    // The recordings of the archive; the result of playing, -1 when the entry is missing.
    virtual int32_t play(const std::string& entry, Playback playback) = 0;

    // The slots. count is the number of slots in use, already within 0..6.
    virtual void clearSlots() = 0;               // empty borders, no photos
    virtual void setSentenceWidth() = 0;         // by the kind of material
    virtual void setCaptions(int count) = 0;     // the captions of the slots in use
    virtual void fitTexts() = 0;                 // captions and sentence fitted, panels shown
    virtual void fitSlotText(int slot) = 0;      // one refilled slot
    virtual void fitSentence() = 0;              // the sentence of a new target
    virtual void loadPhotos(int count) = 0;      // the photos of a new screen
    virtual void loadPhoto(int slot) = 0;        // one photo
    virtual void resetSlotFrames(int count) = 0; // thin frames, no answer frames
    virtual void showCursor(int row, int slot, CursorVisibility visibility) = 0;
    virtual void hideCursor() = 0;
    virtual void showAnswerFrame(int slot, bool right) = 0;
    virtual void showBlinkFrame(int slot, bool shown) = 0;
    virtual void hideAnswerFrames() = 0;
    virtual void dropSlot(int slot) = 0; // found and taken off the screen
    virtual void finishSlots() = 0;      // the screen is done: every slot and the sentence go
};
