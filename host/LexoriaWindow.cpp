#include "host/LexoriaWindow.h"

#include "host/Caseload.h"
#include "host/ControlParts.h"
#include "host/LexoriaTexts.h"
#include "host/PatientListPage.h"
#include "host/PatientPage.h"
#include "host/PlanPreviewDialog.h"
#include "host/ResultsWindow.h"
#include "support/Cp1250.h"
#include "support/ProcessInfo.h"

#include <algorithm>

namespace {

void tell(const std::string& utf8Message, TMsgDlgType type = TMsgDlgType::mtInformation)
{
    if (!utf8Message.empty())
        parts::message(utf8Message, type, mbOK);
}

} // namespace

LexoriaWindow::LexoriaWindow(TComponent* owner, Caseload& caseload, TTavikPanelForm& settingsForm)
    : TForm(owner)
    , m_caseload(caseload)
{
    setCaption(lextext::kProgram);
    setPosition(TPosition::poScreenCenter);
    parts::setBodyFont(*this);
    setColor(clBtnFace);
    m_listPage = new PatientListPage(this, caseload);
    m_listPage->setParent(this);
    m_patientPage = new PatientPage(this, caseload, settingsForm);
    m_patientPage->setParent(this);
    m_patientPage->hide();
    layOut();
    setKeyPreview(true);

    m_listPage->onOpen = [this](int64_t id) { showPatient(id); };
    m_patientPage->onBack = [this] { showList(); };
    m_patientPage->onStart = [this] { startTraining(); };
    m_patientPage->onShowTraining = [this](const TrainingRecord& record) { showResults(record, ""); };
    m_patientPage->onPlanPreview = [this] { showPlanPreview(); };
    onKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) {
        // The shortcuts type nothing, so they work from the search field too.
        if (m_listPage->isVisible() && m_listPage->shortcut(key, shift))
            key = 0;
    };
    onCloseQuery = [this](TObject*, bool& canClose) {
        // When the system ends the program (a signal, the session closing) there is no one to
        // ask, and a question could not stay open: the window closes and keeps the settings.
        if (!m_quitConfirmed && EventLoop::isTerminated())
            m_quitConfirmed = true;
        if (!m_quitConfirmed)
            m_quitConfirmed
                = parts::message(lextext::confirmQuit(), TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes;
        canClose = m_quitConfirmed;
        if (canClose && m_patientPage->isVisible())
            tell(m_patientPage->keepSettings(), TMsgDlgType::mtWarning);
    };
    m_listPage->refill();
    setActiveControl(m_listPage->list());
}

LexoriaWindow::~LexoriaWindow()
{
    m_patientPage->returnPanel();
}

void LexoriaWindow::layOut()
{
    // As large as the patient's page asks, but never past the screen: on a small one the
    // pages lay themselves out in what there is. A screen too low for the page gives the
    // window its whole width, where the history's table and chart make up for the height.
    const int screenWidth = Screen().width() - 2 * borderWidth();
    const int screenHeight = Screen().height() - 2 * borderWidth();
    const int askedHeight = std::max(m_patientPage->height(), 640);
    const int width
        = askedHeight > screenHeight ? screenWidth : std::min(std::max(m_patientPage->width(), 880), screenWidth);
    const int height = std::min(askedHeight, screenHeight);
    setClientWidth(width);
    setClientHeight(height);
    m_listPage->setBounds(0, 0, width, height);
    m_patientPage->setBounds(0, 0, width, height);
}

void LexoriaWindow::showList()
{
    const int64_t id = m_patientPage->patient().id;
    if (m_patientPage->isVisible())
        tell(m_patientPage->keepSettings(), TMsgDlgType::mtWarning);
    m_patientPage->hide();
    m_listPage->show();
    m_listPage->refill(id);
    m_listPage->list()->setFocus();
}

void LexoriaWindow::showPatient(int64_t patientId)
{
    if (std::optional<Patient> patient = m_caseload.patient(patientId))
        showPatient(*patient);
}

void LexoriaWindow::showPatient(const Patient& patient)
{
    m_listPage->hide();
    m_patientPage->show(); // the panel is set while it shows, as a user sees it
    tell(m_patientPage->open(patient), TMsgDlgType::mtWarning);
}

bool LexoriaWindow::startTraining()
{
    tell(m_patientPage->keepSettings(), TMsgDlgType::mtWarning);
    if (isSoundAvailable && !isSoundAvailable()
        && parts::message(lextext::noSound(), TMsgDlgType::mtWarning, mbYes | mbCancel) != mrYes)
        return false;
    if (!runTraining)
        return false;
    const Patient patient = m_patientPage->patient();
    TrainingOutcome outcome = runTraining(patient);
    if (outcome.result != 0 && !outcome.isDelivered) {
        tell(lextext::trainingFailed(), TMsgDlgType::mtError);
        return false;
    }
    if (std::optional<Patient> updated = m_caseload.patient(patient.id))
        m_patientPage->refresh(*updated);
    else
        m_patientPage->refreshHistory();
    if (outcome.isDelivered && showsResults)
        showResults(outcome.record, outcome.saved.message);
    else
        tell(outcome.saved.message, TMsgDlgType::mtWarning);
    return true;
}

void LexoriaWindow::showPlanPreview()
{
    // The preview's own history: more trainings than the page lists give steadier figures.
    std::vector<TrainingRecord> recent = m_caseload.lastTrainings(m_patientPage->patient().id, 20);
    PlanPreviewDialog dialog(nullptr, executableFolder() + "/lxr_Tavik.dat", m_patientPage->currentSettings(), recent);
    dialog.showModal();
}

void LexoriaWindow::showResults(const TrainingRecord& record, const std::string& note)
{
    ResultsWindow window(nullptr, m_patientPage->patient().name, record, note);
    window.showModal();
}
