#pragma once

#include "engine/TrainingState.h"
#include "screen/TTavikMainForm.h"
#include "settings/TTavikPanelForm.h"
#include "tests/material/MaterialFixture.h"
#include "widgets/EventLoop.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Widgets.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A RIFF WAVE image of 8-bit mono samples of one value lasting milliseconds.
std::vector<unsigned char> waveImage(int milliseconds, unsigned char fill = 0x80);

// A list text: each level a marker followed by its element lines, numbered within the level.
std::string listOf(const std::vector<std::vector<std::string>>& levels);
// count verb lines "verbN / picN", N from first.
std::vector<std::string> verbLinesFrom(int first, int count);
// count sentence lines "Ktos <robiN> cos. [b] zdN {robiN} #N", each of its own designator.
std::vector<std::string> sentenceLinesFrom(int first, int count);

// What goes into the fixture archive besides the three lists.
struct ArchiveContents {
    std::string expressions;
    std::string sentences;
    std::string verbs;
    int recordingMs = 1000; // each recording of the material
    bool prompts = true;    // the prompt, feedback and time-out sounds
    bool photos = true;     // a photo for every picture of the lists
    bool cutPhotos = false; // those photos cut off halfway (they do not decode)
    bool recordings = true; // a recording for every sound of the lists
    bool defaults = true;   // "not_found (default).jpg" and "not_found.wav"
};

// Two verb levels of six verbs each ("verb1" .. "verb12", pictures "pic1" .. "pic12").
ArchiveContents twoVerbLevels();

// The exercise window on a headless screen with a fresh settings form, the log in a
// temporary folder and the results of the close kept.
class WindowFixture : public ::testing::Test {
protected:
    WindowFixture();
    ~WindowFixture() override;

    // Writes the archive and builds the window on it.
    void makeWindow(const ArchiveContents& contents = twoVerbLevels());
    // Shows the window modally until it closes; the results of the close are in results.
    void runTraining();

    // Settings as a user leaves them on the panel.
    void setEdit(TEdit* edit, int value);

    // Scripted answers: every interval seconds of virtual time while the window waits for an
    // answer, answer(window) runs; it stops when the window closes.
    void answerEvery(double interval, std::function<void()> answer);
    // The target photo clicked (correct) or the photo after it (wrong).
    void clickPhoto(bool correct);

    TrainingState state() const { return window->engine.task.state; }
    CCwiczenie& task() { return window->engine.task; }

    // Without a modal loop: the window shown, then the event loop run until reached() (or the
    // window closed); false when it closed first.
    bool runUntil(const std::function<bool()>& reached);
    // Shown, and run until the first target waits for its answer.
    void showFirstTarget();
    bool waitsForAnswer() const;
    // Counts the ticks of TimerSec from now on.
    void countTicks();
    int ticks = 0;
    // The plays of one entry name, counted from the recorded bytes.
    int playsOf(const std::string& entry);
    double virtualSeconds() const { return headless.ticks() / 1000.0; }

    LogCapture log;
    HeadlessBackend headless { 1024, 768 };
    BackendScope scope { headless };
    TTavikPanelForm settings { nullptr };
    std::unique_ptr<TTavikMainForm> window;
    std::string archivePath;
    static TRN_RESULTS results;
    static int callbacks;
    static std::string props;

private:
    std::vector<std::pair<std::string, std::vector<unsigned char>>> m_entries;
    void schedule(double interval, std::function<void()> answer);
};
