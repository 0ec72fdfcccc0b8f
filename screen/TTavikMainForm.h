#pragma once

#include "engine/CTavik.h"
#include "engine/EngineWindow.h"
#include "screen/Slot.h"
#include "screen/TrainingFlow.h"
#include "screen/TrainingView.h"
#include "settings/FormControls.h"
#include "widgets/Widgets.h"

#include <array>
#include <memory>
#include <string>

class ControlPanel;
class InfoPanel;
class TCleverLabel;
class TTavikPanelForm;

// The full-screen exercise window. The host shows it modally for one training; while it is
// open a one-second timer drives the training flow, which decides what happens and asks the
// window to show it: the spoken prompt, screen after screen of photos, the answers by keyboard,
// mouse or touch, feedback, retries, pauses, level messages and the end. Closing it hands the
// results to the host through resultsCallback.
//
// The window is a thin view: TTavikMainForm.cpp builds the design, TTavikMainFormFlow.cpp
// shows and closes it, TTavikMainFormView.cpp paints what the flow asks for,
// TTavikMainFormLayout.cpp places the slots and fits the fonts, TTavikMainFormInput.cpp turns
// keys and clicks into the flow's operations and TTavikMainFormDiagnostics.cpp writes the
// diagnostic message.
class TTavikMainForm : public TForm, public EngineWindow, private TrainingView {
public:
    static constexpr int kSlots = TrainingFlow::kSlots;

    // Builds the window and its engine on the archive at dataFilePath, loads the material
    // (telling the settings form the level counts) and audits it. The settings form is read
    // at every show and must outlive the window.
    TTavikMainForm(TComponent* owner, TTavikPanelForm& settingsForm,
        const std::string& dataFilePath = CTavik::defaultDataFilePath());
    ~TTavikMainForm() override;

    CTavik engine;
    ResultsCallback resultsCallback = nullptr; // null: no callback
    bool materialFailed = false;

    // Events of the window.
    void FormShow();
    void FormClose();
    void FormResize();
    void FormKeyDown(uint16_t key, TShiftState shift);
    void FormKeyUp(uint16_t key, TShiftState shift);

    // A new screen, the recording again (counted as the speaker button counts it), the texts of
    // the screen fitted anew.
    void NewScreen();
    void GlosnikClick();
    void FitTexts();

    // The diagnostic message and its text.
    void ShowDiagnostics();
    std::string diagnosticsText();

    // EngineWindow.
    void setMessages(const std::string& info, const std::string& secondInfo) override;
    void hideCenterPanel() override;
    void blankControlBar() override;

    // The training flow and the widgets, for the host's tools and the tests.
    TrainingFlow& flow() { return m_flow; }
    const TrainingFlow& flow() const { return m_flow; }
    const Slot& slot(int s) const { return *m_slots[s]; }
    TLabel* infoLabel() const { return m_info; }                    // LInfo
    TPanel* centerPanel() const { return m_center; }                // CenterPanel: the photos
    TPanel* sentencePanel() const { return m_sentence; }            // PanelZdanie
    TCleverLabel* sentenceLabel() const { return m_sentenceLabel; } // null outside a training
    TShape* cursorShape() const { return m_cursor; }                // SKursor
    TTimer* tickTimer() const { return m_tick; }                    // TimerSec, 1000 ms
    TTimer* guardTimer() const { return m_guard; }   // TimerOpoznienie, 200 ms; 14 ms for the time-out clock
    TTimer* blinkTimer() const { return m_blink; }   // TimerTics, 500 ms
    ControlPanel* bar() const { return m_bar; }      // the bar of the current (or last) show
    InfoPanel* summary() const { return m_summary; } // the pause summary; hidden

private:
    void buildDesign();
    void buildMessageLabels();
    void buildSlot(int s);
    void buildSentencePanel();
    void buildTimers();

    void createControlBar();
    void arrangeControlBar();
    int32_t readStartLevel() const;

    void TworzenieTablicDynamicznych();
    void FreeLabels();
    void computeLayout();
    void placePhotos(int side);
    void placeAroundPhotos();
    int fitLabel(TLabel& label, TPanel& panel, int allowance);
    int fitCaptions(int from, int to);
    void applyCaptionSize(int size);
    void showSlotPanels();
    void fillSentence();

    void keyTraining(uint16_t key, TShiftState shift);
    void numpadPlus(TShiftState shift);
    void labelPressed(const TLabel* label, TMouseButton button);

    // TrainingView.
    void showCenter(bool shown) override;
    void clearInfoMessage() override;
    void placeMessageLabels() override;
    void showLevelMessage(const std::string& text) override;
    void showSummary(const TRN_RESULTS& results, double trainingLimit) override;
    void hideSummary() override;
    void closeWindow() override;
    void repaintWindow() override;
    void showFeedback(FeedbackKind kind) override;
    void repaintBar() override;
    void restoreBarItems(BarItems which) override;
    void showClock(bool shown) override;
    void setClockFraction(float fraction) override;
    void showSpeaker(bool shown) override;
    void showInfoLines(const InfoLines& lines) override;
    void runTick(bool on) override;
    bool isGuardRunning() const override;
    void runGuard(bool on) override;
    void setGuardInterval(int milliseconds) override;
    void runBlink(bool on) override;
    int32_t play(const std::string& entry, Playback playback) override;
    void clearSlots() override;
    void setSentenceWidth() override;
    void setCaptions(int count) override;
    void fitTexts() override;
    void fitSlotText(int slot) override;
    void fitSentence() override;
    void loadPhotos(int count) override;
    void loadPhoto(int slot) override;
    void resetSlotFrames(int count) override;
    void showCursor(int row, int slot, CursorVisibility visibility) override;
    void hideCursor() override;
    void showAnswerFrame(int slot, bool right) override;
    void showBlinkFrame(int slot, bool shown) override;
    void hideAnswerFrames() override;
    void dropSlot(int slot) override;
    void finishSlots() override;
    std::string photoEntryName(int slot) const;
    void auditPhotoDecoding() const;
    void photoDidNotDecode(int slot, const std::string& name);

    TTavikPanelForm& m_settingsForm;
    FormControls m_controls;
    TrainingFlow m_flow;
    std::array<std::unique_ptr<Slot>, kSlots> m_slots;
    TLabel* m_info = nullptr;                // LInfo
    TLabel* m_secondInfo = nullptr;          // LSecInfo
    TPanel* m_center = nullptr;              // CenterPanel
    TPanel* m_sentence = nullptr;            // PanelZdanie
    TShape* m_sentenceShape = nullptr;       // ShapeZdanie
    TLabel* m_sentenceDesignLabel = nullptr; // LabelZdanie
    TCleverLabel* m_sentenceLabel = nullptr;
    TShape* m_cursor = nullptr; // SKursor
    TTimer* m_tick = nullptr;
    TTimer* m_guard = nullptr;
    TTimer* m_blink = nullptr;
    ControlPanel* m_bar = nullptr;
    InfoPanel* m_summary = nullptr;
    bool m_layoutDone = false;
};
