#pragma once

#include "host/history/HistoryView.h"
#include "host/store/Patient.h"
#include "host/store/TrainingRecord.h"
#include "settings/SettingInput.h"
#include "widgets/Widgets.h"

#include <functional>
#include <string>
#include <vector>

class Caseload;
class TTavikPanelForm;

// A patient's page: a heading with the name and the note, the module's settings panel set to
// the patient's settings, "Rozpocznij trening" (the default button), "Wyniki", "Podgląd planu" and "Wróć" (Esc),
// and the patient's last trainings; a double click on one shows its results.
//
// The panel is only borrowed from the module's settings form: the page gives it back
// (returnPanel) before the module destroys its forms.
class PatientPage : public TPanel {
public:
    PatientPage(TComponent* owner, Caseload& caseload, TTavikPanelForm& settingsForm);
    ~PatientPage() override;

    // Shows the patient: the panel gets the patient's settings over the panel's defaults, as a
    // user would set them; returns a message naming the settings the panel refused ("" when it
    // took them all).
    std::string open(const Patient& patient);
    // Reads the panel and keeps its state with the patient; "" or the reason it was not kept.
    std::string keepSettings();
    // The panel's state as it stands, for a preview of the plan.
    SettingList currentSettings() const;
    // Takes the patient's new figures (after a training) without touching the panel.
    void refresh(const Patient& patient);
    void refreshHistory();
    void returnPanel();

    const Patient& patient() const { return m_patient; }
    const std::vector<TrainingRecord>& history() const { return m_history; }
    TButton* startButton() const { return m_start; }
    TButton* backButton() const { return m_back; }
    HistoryView* historyView() const { return m_historyView; }
    TButton* planButton() const { return m_plan; }
    TLabel* noteLabel() const { return m_note; }

    std::function<void()> onStart;
    std::function<void()> onBack;
    std::function<void()> onPlanPreview;
    std::function<void(const TrainingRecord&)> onShowTraining;

protected:
    void notification(TComponent* destroyed) override;
    void resized() override;

private:
    void showSelectedTraining();
    int historyTop() const; // below the settings panel
    void restoreDefaults();
    void layOut();
    void fitHeading();
    void fitNote();

    Caseload& m_caseload;
    TTavikPanelForm& m_form;
    TPanel* m_panel = nullptr;
    TWinControl* m_panelHome = nullptr;
    SettingList m_defaults;          // read when the first patient opens
    SettingList m_otherModeDefaults; // the same with the mode switched
    Patient m_patient;
    std::vector<TrainingRecord> m_history;
    TLabel* m_heading = nullptr;
    TLabel* m_note = nullptr;
    TButton* m_start = nullptr;
    TButton* m_results = nullptr;
    TButton* m_plan = nullptr;
    TButton* m_back = nullptr;
    HistoryView* m_historyView = nullptr;
    bool m_isCompact = false;
};
