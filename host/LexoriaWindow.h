#pragma once

#include "host/TrainingRunner.h"
#include "widgets/Widgets.h"

#include <functional>
#include <string>

class Caseload;
class PatientListPage;
class PatientPage;
class TTavikPanelForm;

// The program's one window: the patients page, and a patient's page in its place when one is
// opened. A training runs from the patient's page; its results window follows. Esc on the
// patients page or the window's close asks once whether to end the program.
class LexoriaWindow : public TForm {
public:
    LexoriaWindow(TComponent* owner, Caseload& caseload, TTavikPanelForm& settingsForm);
    ~LexoriaWindow() override;

    PatientListPage* listPage() const { return m_listPage; }
    PatientPage* patientPage() const { return m_patientPage; }

    // Shows the list (keeping the open patient's settings first), or a patient's page; a
    // message the therapist must read (settings the panel refused) is shown as a box.
    void showList();
    void showPatient(int64_t patientId);
    void showPatient(const Patient& patient); // also one the database could not take (id 0)
    // Runs a training for the open patient, as "Rozpocznij trening" does; false when it did
    // not start (sound missing and the therapist cancelled, or the module could not run it).
    bool startTraining();

    std::function<TrainingOutcome(const Patient&)> runTraining;
    std::function<bool()> isSoundAvailable; // unset: assumed available
    // Shows the results window after a training (on by default; scripted runs turn it off).
    bool showsResults = true;

private:
    void showResults(const TrainingRecord& record, const std::string& note);
    void showPlanPreview();
    void layOut();

    Caseload& m_caseload;
    PatientListPage* m_listPage = nullptr;
    PatientPage* m_patientPage = nullptr;
    bool m_quitConfirmed = false;
};
