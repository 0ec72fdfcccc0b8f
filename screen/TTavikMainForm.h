#pragma once

#include "engine/CTavik.h"
#include "engine/EngineWindow.h"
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
// open a one-second timer drives the training through the state codes kept in the engine's
// task record: the spoken prompt, screen after screen of photos, the answers by keyboard,
// mouse or touch, feedback, retries, pauses, level messages and the end. Closing it hands the
// results to the host through resultsCallback.
//
// The operations are spread over files by concern: TTavikMainForm.cpp (the design and the
// engine's view of the window), TTavikMainFormFlow.cpp (show, pause, stop, close),
// TTavikMainFormTick.cpp (the state machine and its timers), TTavikMainFormLayout.cpp
// (geometry and font fitting), TTavikMainFormTask.cpp (presentation and judging),
// TTavikMainFormInput.cpp (keys and mouse), TTavikMainFormSound.cpp (the recordings) and
// TTavikMainFormDiagnostics.cpp (the diagnostic message).
class TTavikMainForm : public TForm, public EngineWindow {
public:
    static constexpr int kSlots = 6;

    // Builds the window and its engine on the archive at dataFilePath, loads the material
    // (telling the settings form the level counts) and audits it. The settings form is read
    // at every show and must outlive the window.
    TTavikMainForm(TComponent* owner, TTavikPanelForm& settingsForm,
        const std::string& dataFilePath = CTavik::defaultDataFilePath());
    ~TTavikMainForm() override;

    // The design's components, by their names.
    TLabel* LInfo = nullptr;
    TLabel* LSecInfo = nullptr;
    TPanel* CenterPanel = nullptr;
    TPanel* PanelZdanie = nullptr;
    TShape* ShapeZdanie = nullptr;
    TLabel* LabelZdanie = nullptr;
    TShape* SKursor = nullptr;
    TTimer* TimerSec = nullptr;                  // 1000 ms: the tick of the training
    TTimer* TimerOpoznienie = nullptr;           // 200 ms repeat guard; 14 ms for the time-out clock
    TTimer* TimerTics = nullptr;                 // 500 ms: blinking of the target frame
    std::array<TLabel*, kSlots> designLabels {}; // Label1..Label6, empty

    // The control arrays; slot s stands for the components numbered s + 1.
    std::array<TShape*, kSlots> captionShapes {}; // Shape1..Shape6
    std::array<TShape*, kSlots> photoShapes {};   // Shape11..Shape16
    std::array<TPanel*, kSlots> captionPanels {}; // Panel1..Panel6
    std::array<TPanel*, kSlots> framePanels {};   // Panel11..Panel16
    std::array<TImage*, kSlots> photos {};        // Image1..Image6
    std::array<TPanel*, kSlots> photoPanels {};   // PRys1..PRys6
    std::array<TShape*, kSlots> answerFrames {};  // SRamkaOdpowiedzi1..6

    // The labels of one show (made when shown, freed when closed); null outside a training.
    std::array<TCleverLabel*, kSlots> captionLabels {};
    std::array<TCleverLabel*, kSlots> frameLabels {};
    TCleverLabel* sentenceLabel = nullptr;

    CTavik engine;
    ResultsCallback resultsCallback = nullptr; // null: no callback
    ControlPanel* controlBar = nullptr;        // the bar of the current (or last) show
    InfoPanel* summaryPanel = nullptr;         // the pause summary; hidden
    bool materialFailed = false;
    bool trainingOver = false;
    bool userBreak = false;
    int32_t tempo = 1;      // 1 slow, 2 normal, 3 fast
    double showTime = 0;    // date-time of the show
    double screenStart = 0; // date-time the current screen was built
    int32_t idleSeconds = 0;
    bool autoReplayPending = true;
    bool countReplay = false;
    bool layoutDone = false;
    int32_t startLevelNumber = 0;
    float fadeValue = 1.0f;
    int32_t blink = 0;
    std::array<bool, kSlots> removed {};

    // Events of the window.
    void FormShow();
    void FormClose();
    void FormResize();
    void FormKeyDown(uint16_t key, TShiftState shift);
    void FormKeyUp(uint16_t key, TShiftState shift);
    void TimerSecTimer();
    void TimerOpoznienieTimer();
    void TimerTicsTimer();

    // Mouse events and the bar's buttons.
    void RysunekOnClick(int slot);
    void PanelClick(TPanel* panel);
    void LabelMouseDown(TLabel* label, TMouseButton button);
    void DalejClick();
    void GlosnikClick();

    // Presentation and judging.
    void NewScreen();
    void ResetScreen();
    void LoadPhotos();
    void LoadPhoto(int slot);
    void DropFound();
    bool ReplaceFound();
    void PresentAgain();
    void FinishScreen(const std::string& message, int n);
    void PlaceCursor(int row, int slot, bool visible, TColor color);
    void SetSlotFrame(int row, int slot);
    void ChooseAnswer();
    bool JudgeAnswer();
    void StartTimeout();
    void ShowCorrectAnswer(int n, int32_t next);
    void MoveCursor(uint16_t direction);
    void SelectByMouse();

    // Layout.
    void TworzenieTablicDynamicznych();
    void FreeLabels();
    void SetSentenceWidth();
    void FitTexts();
    void FitSlotText(int slot);
    void FitSentence();

    // The diagnostic message and its text.
    void ShowDiagnostics();
    std::string diagnosticsText();

    // The training keys.
    void PauseKey();
    void Stop();

    // EngineWindow.
    void setMessages(const std::string& info, const std::string& secondInfo) override;
    void hideCenterPanel() override;
    void blankControlBar() override;

    // A waiting time of n ticks at the current tempo.
    int32_t wait(int32_t n) const;
    // The training time limit, a time value: CzasTreningu minutes, at most one hour.
    double trainingLimit() const;
    // The current level belongs to one of the three material kinds.
    bool kindValid() const;
    // The training time (CzasTreningu minutes, pauses left out) has run out.
    bool trainingTimeOver() const;

private:
    void buildDesign();
    void buildMessageLabels();
    void buildSlot(int s);
    void buildSentencePanel();
    void buildTimers();
    TPanel* makePanel(TWinControl* parent, const std::string& name, TColor color);
    TShape* makeShape(TWinControl* parent, const std::string& name);

    void createControlBar();
    void arrangeControlBar();
    void readStartLevel();
    void placeMessageLabels();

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

    void prepareCaptions();
    std::string captionText(int slot) const;
    void fillSentence();
    void presentTargetStart();
    void drawVisibleTarget();
    void presentTargetFinish();
    bool anyFrameShown() const;
    void restoreBar();

    void computeLayout();
    void placePhotos(int side);
    void placeAroundPhotos();
    int fitLabel(TLabel& label, TPanel& panel, int allowance);
    int fitCaptions(int from, int to);
    void applyCaptionSize(int size);
    void showSlotPanels();

    void keyTraining(uint16_t key, TShiftState shift);
    void numpadPlus(TShiftState shift);
    int slotOfLabel(const TLabel* label, int& row) const;

    void playRecording();
    double now() const;

    TTavikPanelForm& m_settingsForm;
    FormControls m_controls;
};
