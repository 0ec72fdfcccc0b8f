// The show of one training and its close, which hands the results to the host.
#include "screen/TTavikMainForm.h"

#include "controlbar/ControlPanel.h"
#include "screen/ScreenTexts.h"
#include "settings/TTavikPanelForm.h"
#include "support/Cp1250.h"
#include "support/ProcessInfo.h"

#include <algorithm>

void TTavikMainForm::FormShow()
{
    m_flow.clearUserBreak();
    if (materialFailed) {
        close();
        return;
    }
    createControlBar();
    try {
        TworzenieTablicDynamicznych();
    } catch (const std::exception&) {
        messageDlg(screenText(ScreenText::ModuleError) + cp1250::fromUtf8(executableFolder()) + "/lxr_Tavik.so"
                + screenText(ScreenText::LabelsError),
            TMsgDlgType::mtError, mbOK);
        close();
    }
    // Settings the checks refuse start no training; the message has told the user why.
    if (!m_flow.startTraining()) {
        close();
        return;
    }
    setWindowState(TWindowState::wsMaximized);
    FormResize();
    arrangeControlBar();
    if (engine.props.Ekran)
        Screen().setCursor(crNone);
    m_flow.start(readStartLevel());
}

// A new bar for every show; the bar of the last training goes now.
void TTavikMainForm::createControlBar()
{
    delete m_bar;
    m_bar = new ControlPanel(this, engine.dataFile.fileName);
    m_bar->setParent(this);
    m_bar->hide();
}

void TTavikMainForm::arrangeControlBar()
{
    int barHeight = clientHeight() / 8;
    m_bar->setBounds(0, clientHeight() - barHeight, clientWidth(), barHeight);
    m_bar->SetInfoMode(engine.props.InfoPanelMode);
    bool clock = m_controls.isChecked("CkCzasReakcji");
    bool speaker = m_controls.isChecked("CkLiczbaPowtPrez") && m_controls.position("UDLiczbaPowtPrez") > 0;
    int percent = clock && speaker ? 50 : clock || speaker ? 40 : 30;
    m_bar->Arrange(2, percent, { .speaker = speaker, .clock = clock, .boldFeedback = true, .boldButtons = true });
    m_bar->SetItemsCursor(cursor());
    m_bar->SetInfoText(1, screenText(ScreenText::BarModuleName));
    m_bar->SetButtonTextColors(clRed);
    m_bar->SetButtonColor(clWhite);
    m_bar->SetButtonFrameWidth(3);
    m_bar->BindClick(4, [this](TObject*) { m_flow.nextScreen(); });
    m_bar->BindClick(3, [this](TObject*) { m_flow.replay(); });
    m_bar->ShowFeedback(FeedbackKind::Blank);
    m_bar->show();
}

// The level the therapist chose to start at, in the therapist's count; without a choice the
// level of the last training stands.
int32_t TTavikMainForm::readStartLevel() const
{
    if (m_controls.isChecked("CkPoziom"))
        return m_controls.position("UDPoziom");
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
        return m_flow.startLevel();
    return engine.material.virtualLevel(level - 1) + 1;
}

void TTavikMainForm::placeMessageLabels()
{
    int size = std::min(clientHeight() / 24, clientWidth() / 32);
    m_info->font().setSize(size);
    m_secondInfo->font().setSize(size);
    m_info->setCaption(screenText(ScreenText::Prompt));
    m_secondInfo->setCaption("");
    m_info->setBounds(0, height() / 3 - clientHeight() / 24, clientWidth(), clientHeight() / 12);
    m_secondInfo->setBounds(0, clientHeight() / 24 + height() / 3, clientWidth(), clientHeight() / 12);
}

void TTavikMainForm::FormClose()
{
    m_flow.close(resultsCallback);
    m_tick->setEnabled(false);
    m_guard->setEnabled(false);
    // A training broken off during a time-out leaves the clock animation's interval behind;
    // the next training needs its 200 ms repeat guard back.
    m_guard->setInterval(200);
    m_blink->setEnabled(false);
    FreeLabels();
    m_layoutDone = false;
    if (engine.props.Ekran)
        Screen().setCursor(crDefault);
}
