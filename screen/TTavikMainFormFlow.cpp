// The course of one training: the show, the pause, the stop by the user and the close that
// hands the results to the host.
#include "screen/TTavikMainForm.h"

#include "controlbar/ControlPanel.h"
#include "media/Media.h"
#include "screen/TrainingState.h"
#include "screen/cleverlabel/UntCleverLabel.h"
#include "settings/TTavikPanelForm.h"
#include "summary/InfoPanel.h"
#include "support/Cp1250.h"
#include "support/ProcessInfo.h"

#include <algorithm>
#include <cmath>

namespace {

// "Proszę pokazać właściwe zdjęcie."
const char* const kPrompt = "Prosz\xEA pokaza\xE6 w\xB3"
                            "a\x9C"
                            "ciwe zdj\xEA"
                            "cie.";

} // namespace

void TTavikMainForm::FormShow()
{
    userBreak = false;
    if (materialFailed) {
        close();
        return;
    }
    createControlBar();
    try {
        TworzenieTablicDynamicznych();
    } catch (const std::exception&) {
        // "Moduł: ... Błąd funkcji TworzenieTablicDynamicznych()."
        messageDlg("Modu\xB3: " + cp1250::fromUtf8(executableFolder()) + "/lxr_Tavik.so"
                + "\nB\xB3\xB9"
                  "d funkcji TworzenieTablicDynamicznych().",
            TMsgDlgType::mtError, mbOK);
        close();
    }
    showTime = now();
    engine.readSettings();
    engine.startTraining();
    setWindowState(TWindowState::wsMaximized);
    FormResize();
    arrangeControlBar();
    if (engine.props.Ekran)
        Screen().setCursor(crNone);
    trainingOver = false;
    readStartLevel();
    tempo = engine.props.Szybkosc;
    ResetScreen();
    placeMessageLabels();
    engine.task.phase = 5;
    engine.task.state = TrainingState::Starting;
    TimerSec->setEnabled(true);
    if (engine.props.InformacjaSluchowa)
        PlayWave(engine.dataFile, std::string(kPrompt) + ".wav", SND_ASYNC);
}

// A new bar for every show; the bar of the last training goes now.
void TTavikMainForm::createControlBar()
{
    delete controlBar;
    controlBar = new ControlPanel(this, engine.dataFile.fileName);
    controlBar->setParent(this);
    controlBar->hide();
}

void TTavikMainForm::arrangeControlBar()
{
    int barHeight = clientHeight() / 8;
    controlBar->setBounds(0, clientHeight() - barHeight, clientWidth(), barHeight);
    controlBar->SetInfoMode(engine.props.InfoPanelMode);
    bool clock = m_controls.isChecked("CkCzasReakcji");
    bool speaker = m_controls.isChecked("CkLiczbaPowtPrez") && m_controls.position("UDLiczbaPowtPrez") > 0;
    int percent = clock && speaker ? 50 : clock || speaker ? 40 : 30;
    controlBar->Arrange(2, speaker, clock, percent, true, true);
    controlBar->SetItemsCursor(cursor());
    controlBar->SetInfoText(1, "Tavik, poj.");
    controlBar->SetButtonTextColors(clRed);
    controlBar->SetButtonColor(clWhite);
    controlBar->SetButtonFrameWidth(3);
    controlBar->BindClick(4, [this](TObject*) { DalejClick(); });
    controlBar->BindClick(3, [this](TObject*) { GlosnikClick(); });
    controlBar->ShowFeedback(5);
    controlBar->show();
}

void TTavikMainForm::readStartLevel()
{
    if (m_controls.isChecked("CkPoziom")) {
        startLevelNumber = m_controls.position("UDPoziom");
        return;
    }
    const LevelCounts& counts = engine.levelCounts;
    int32_t p = m_controls.position("UDPoziomMaterial");
    int32_t level = 0;
    if (m_controls.isChecked("RBWyrazenia"))
        level = p;
    else if (m_controls.isChecked("RBZdania"))
        level = p + counts.expressionLevels;
    else if (m_controls.isChecked("RBCzasownik"))
        level = p + counts.expressionLevels + counts.sentenceLevels;
    else
        return;
    startLevelNumber = engine.material.virtualLevel(level - 1) + 1;
}

void TTavikMainForm::placeMessageLabels()
{
    int size = std::min(clientHeight() / 24, clientWidth() / 32);
    LInfo->font().setSize(size);
    LSecInfo->font().setSize(size);
    LInfo->setCaption(kPrompt);
    LSecInfo->setCaption("");
    LInfo->setBounds(0, height() / 3 - clientHeight() / 24, clientWidth(), clientHeight() / 12);
    LSecInfo->setBounds(0, clientHeight() / 24 + height() / 3, clientWidth(), clientHeight() / 12);
}

void TTavikMainForm::PauseKey()
{
    CCwiczenie& t = engine.task;
    if (t.state == TrainingState::Paused) {
        summaryPanel->hide();
        t.state = t.savedState;
        t.phase = wait(t.savedPhase);
        CenterPanel->show();
        controlBar->RestoreItems(false);
        return;
    }
    if (t.state != TrainingState::Answering)
        return;
    TRN_RESULTS r = engine.segmentSummary();
    r.LevelStart = startLevelNumber;
    summaryPanel->ShowSummary(r, trainingLimit());
    summaryPanel->bringToFront();
    t.pauses += 1;
    t.savedState = TrainingState::Answering;
    t.savedPhase = wait(t.phase);
    t.state = TrainingState::Paused;
    CenterPanel->hide();
    setMessages("PAUZA", "");
    controlBar->ShowFeedback(5);
}

void TTavikMainForm::Stop()
{
    TimerTics->setEnabled(false);
    userBreak = true;
    if (summaryPanel)
        summaryPanel->hide();
    if (engine.task.state == TrainingState::Ending || trainingOver) {
        close();
        return;
    }
    CenterPanel->hide();
    // "KONIEC TRENINGU"
    setMessages("KONIEC TRENINGU", "");
    if (controlBar)
        controlBar->ShowFeedback(5);
    engine.task.state = TrainingState::Ending;
    engine.task.phase = wait(7);
}

void TTavikMainForm::FormClose()
{
    engine.closeTraining(userBreak, resultsCallback);
    TimerSec->setEnabled(false);
    TimerOpoznienie->setEnabled(false);
    // A training broken off during a time-out leaves the clock animation's interval behind;
    // the next training needs its 200 ms repeat guard back.
    TimerOpoznienie->setInterval(200);
    TimerTics->setEnabled(false);
    FreeLabels();
    layoutDone = false;
    if (engine.props.Ekran)
        Screen().setCursor(crDefault);
}
