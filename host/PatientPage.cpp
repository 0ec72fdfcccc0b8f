#include "host/PatientPage.h"

#include "host/Caseload.h"
#include "host/ControlParts.h"
#include "host/HistoryExport.h"
#include "host/LexoriaTexts.h"
#include "host/TrainingSummary.h"
#include "settings/TTavikPanelForm.h"
#include "support/Clock.h"
#include "support/Cp1250.h"

#include <algorithm>
#include <limits>

using namespace parts;

namespace {

constexpr int kPanelTop = 84;
constexpr int kButtonWidth = 220;
constexpr int kHistoryHeight = 280;    // until the page is given its size
constexpr int kMinHistoryHeight = 240; // below it the page takes its compact layout
constexpr int kNoteTop = kMargin + 36;

// The text on one line of the label's width, what does not fit cut off with "…".
void showOnOneLine(TLabel& label, std::string shown)
{
    TCanvas& c = label.canvas();
    c.font() = label.font();
    const std::string ellipsis = "\x85"; // "…" in Windows-1250
    const int room = label.width();
    if (c.textWidth(shown) > room) {
        while (!shown.empty() && c.textWidth(shown + ellipsis) > room)
            shown.pop_back();
        shown += ellipsis;
    }
    label.setCaption(shown);
}

} // namespace

PatientPage::PatientPage(TComponent* owner, Caseload& caseload, TTavikPanelForm& settingsForm)
    : TPanel(owner)
    , m_caseload(caseload)
    , m_form(settingsForm)
    , m_panel(settingsForm.Panel_Tavik)
{
    setBevelOuter(TBevelCut::bvNone);
    m_heading = label(*this, "", kMargin, kMargin);
    setHeadingFont(*m_heading, 16);
    m_note = label(*this, "", kMargin, kNoteTop);
    m_note->setName("Note");
    m_note->setAutoSize(false);
    m_panelHome = m_panel->parent();
    m_panel->freeNotification(this);
    if (m_panelHome)
        m_panelHome->freeNotification(this);
    m_panel->setParent(this);
    m_panel->setBounds(kMargin, kPanelTop, m_panel->width(), m_panel->height());
    m_panel->show();

    const int buttonLeft = m_panel->left() + m_panel->width() + kMargin;
    m_start = button(*this, lextext::kStartTraining, Bounds(buttonLeft, kPanelTop, kButtonWidth, kButtonHeight));
    m_start->setDefault(true);
    m_results = button(*this, lextext::kShowResults,
        Bounds(buttonLeft, kPanelTop + kButtonHeight + kGap, kButtonWidth, kButtonHeight));
    m_plan = button(*this, lextext::kPlanPreview,
        Bounds(buttonLeft, kPanelTop + 2 * (kButtonHeight + kGap), kButtonWidth, kButtonHeight));
    m_back = button(
        *this, lextext::kBack, Bounds(buttonLeft, kPanelTop + 3 * (kButtonHeight + kGap), kButtonWidth, kButtonHeight));
    m_back->setCancel(true);

    m_historyView = new HistoryView(this);
    m_historyView->setName("History");
    m_historyView->setParent(this);
    m_historyView->setBounds(kMargin, historyTop(), buttonLeft + kButtonWidth - kMargin, kHistoryHeight);
    m_historyView->onOpenTraining = [this](const TrainingRecord& record) {
        if (onShowTraining)
            onShowTraining(record);
    };
    m_historyView->onExportCsv = [this] { historyexport::exportCsv(this, m_patient, m_history, Now()); };
    m_historyView->onReport = [this] {
        historyexport::exportReport(this, m_patient, m_historyView->shown(), m_historyView->filter(), Now());
    };

    m_start->onClick = [this](TObject*) {
        if (onStart)
            onStart();
    };
    m_back->onClick = [this](TObject*) {
        if (onBack)
            onBack();
    };
    m_results->onClick = [this](TObject*) { showSelectedTraining(); };
    m_plan->onClick = [this](TObject*) {
        if (onPlanPreview)
            onPlanPreview();
    };
    setBounds(0, 0, buttonLeft + kButtonWidth + kMargin, m_historyView->top() + m_historyView->height() + kMargin);
}

PatientPage::~PatientPage()
{
    returnPanel();
}

void PatientPage::returnPanel()
{
    if (!m_panel)
        return;
    m_panel->removeFreeNotification(this);
    m_panel->setParent(m_panelHome);
    m_panel = nullptr;
}

int PatientPage::historyTop() const
{
    const int panelHeight = m_panel ? m_panel->height() : 0;
    return m_isCompact ? kGap + panelHeight + kGap : kPanelTop + panelHeight + kMargin;
}

void PatientPage::resized()
{
    TPanel::resized();
    if (m_historyView)
        layOut();
}

// Where the page has room for the panel, the buttons beside it and a history of some height
// below, the name and the note head the page. Where it has not (a small laptop's screen), the
// name, the note and the buttons go into the column beside the panel, the margins narrow, and
// the history takes what is left below the panel.
void PatientPage::layOut()
{
    const int panelWidth = m_panel ? m_panel->width() : 0;
    const int panelHeight = m_panel ? m_panel->height() : 0;
    const int fullWidth = kMargin + panelWidth + kMargin + kButtonWidth + kMargin;
    const int fullHistory = height() - (kPanelTop + panelHeight + kMargin) - kMargin;
    m_isCompact = width() < fullWidth || fullHistory < kMinHistoryHeight;
    const int margin = m_isCompact ? kGap : kMargin;
    const int panelTop = m_isCompact ? kGap : kPanelTop;
    if (m_panel)
        m_panel->setBounds(margin, panelTop, panelWidth, panelHeight);
    const int columnLeft = margin + panelWidth + margin;
    const int columnWidth = std::clamp(width() - columnLeft - margin, 0, kButtonWidth);
    const int buttonsTop = m_isCompact ? kGap + 64 : kPanelTop;
    int top = buttonsTop;
    for (TButton* b : { m_start, m_results, m_plan, m_back }) {
        b->setBounds(columnLeft, top, columnWidth, kButtonHeight);
        top += kButtonHeight + kGap;
    }
    m_historyView->setBounds(
        margin, historyTop(), std::max(0, width() - 2 * margin), std::max(0, height() - historyTop() - margin));
    fitHeading();
    fitNote();
}

// The name on its own line above everything, or cut to the column beside the panel.
void PatientPage::fitHeading()
{
    const std::string name = cp1250::fromUtf8(m_patient.name);
    if (!m_isCompact) {
        m_heading->setAutoSize(true);
        m_heading->setCaption(name);
        m_heading->setLeft(kMargin);
        m_heading->setTop(kMargin);
        return;
    }
    m_heading->setAutoSize(false);
    const int left = m_start->left();
    m_heading->setBounds(left, kGap, std::max(0, width() - left - kGap), 28);
    showOnOneLine(*m_heading, name);
}

// The note on the one line between the name and the panel (or below the name in the column
// beside the panel), where it cannot run into the panel or past the page: its line breaks
// shown as " / ", and what does not fit cut off with "…".
void PatientPage::fitNote()
{
    std::string text;
    if (!m_patient.note.empty())
        text = std::string(lextext::kNote) + ": " + m_patient.note;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            line += " / ";
        } else {
            line += text[i];
        }
    }
    if (m_isCompact) {
        const int left = m_start->left();
        m_note->setBounds(left, kGap + 32, std::max(0, width() - left - kGap), 24);
    } else {
        m_note->setBounds(kMargin, kNoteTop, std::max(0, width() - 2 * kMargin), kPanelTop - kNoteTop - 4);
    }
    showOnOneLine(*m_note, cp1250::fromUtf8(line));
}

void PatientPage::notification(TComponent* destroyed)
{
    TPanel::notification(destroyed);
    if (destroyed == m_panel)
        m_panel = nullptr;
    if (destroyed == m_panelHome)
        m_panelHome = nullptr;
}

std::string PatientPage::open(const Patient& patient)
{
    m_patient = patient;
    fitHeading();
    fitNote();
    const SettingList stored = m_caseload.settingsOf(patient.id);
    restoreDefaults();
    std::vector<std::string> refused = restoreSettings(m_form, stored);
    std::vector<std::string> captions;
    for (const std::string& name : refused)
        captions.push_back(settingCaption(m_form, name));
    refreshHistory();
    m_start->setFocus();
    return captions.empty() ? std::string() : lextext::settingsRefused(captions);
}

// The panel's defaults go back first, so that nothing of the previous patient stays where this
// one has no value of their own. In the default mode (by levels) the material kind and its
// level cannot be set, so the defaults of the other mode are kept too and put back on the way.
void PatientPage::restoreDefaults()
{
    if (m_defaults.empty()) {
        m_defaults = readSettings(m_form); // the panel is as the module set it up
        applySetting(m_form, "CkZestawy", "1", nullptr);
        m_otherModeDefaults = readSettings(m_form);
        restoreSettings(m_form, m_defaults);
        return;
    }
    restoreSettings(m_form, m_otherModeDefaults);
    restoreSettings(m_form, m_defaults);
}

void PatientPage::refresh(const Patient& patient)
{
    m_patient = patient;
    refreshHistory();
}

SettingList PatientPage::currentSettings() const
{
    return readSettings(m_form);
}

std::string PatientPage::keepSettings()
{
    return m_caseload.saveSettings(m_patient.id, readSettings(m_form));
}

void PatientPage::refreshHistory()
{
    m_history = m_caseload.lastTrainings(m_patient.id, std::numeric_limits<int>::max());
    m_historyView->setTrainings(m_history, Now());
    TListView* table = m_historyView->table();
    table->setItemIndex(table->rowCount() > 0 ? 0 : -1);
    m_results->setEnabled(!m_history.empty());
}

void PatientPage::showSelectedTraining()
{
    TListView* table = m_historyView->table();
    const int index = table->itemIndex();
    if (index < 0 || !onShowTraining)
        return;
    for (const TrainingRecord& record : m_history)
        if (record.id == table->row(index).tag) {
            onShowTraining(record);
            return;
        }
}
