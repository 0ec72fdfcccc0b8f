#pragma once

#include "host/store/Patient.h"
#include "widgets/Widgets.h"

#include <cstdint>
#include <functional>
#include <vector>

class Caseload;

// The start page: the patients (name, last training, its score), newest activity first, a
// search field that filters as one types, and the buttons to open, add, rename, note and
// archive. Enter or a double click opens the selected patient; Ctrl+N adds, F2 renames,
// Ctrl+F goes to the search field, Del archives (after a question).
class PatientListPage : public TPanel {
public:
    PatientListPage(TComponent* owner, Caseload& caseload);

    // Lists the patients again, selecting the one of that id (else the first).
    void refill(int64_t selectId = 0);
    int64_t selectedId() const; // 0 when none
    // The shortcuts of the page; true when the key was one of them.
    bool shortcut(uint16_t key, TShiftState shift);

    void addPatient();
    void renameSelected();
    void editNote();
    void archiveSelected();

    TEdit* searchField() const { return m_search; }
    TListBox* list() const { return m_list; }
    TButton* openButton() const { return m_open; }
    TButton* addButton() const { return m_add; }
    TButton* noteButton() const { return m_note; }
    TButton* closeButton() const { return m_close; }
    TCheckBox* archivedToggle() const { return m_showArchived; }
    // The hint shown in the list when it has no row (hidden otherwise).
    TLabel* emptyHint() const { return m_emptyHint; }

    std::function<void(int64_t patientId)> onOpen;

protected:
    void resized() override;

private:
    void updateButtons();
    void updateHint();
    const Patient* selected() const;

    Caseload& m_caseload;
    std::vector<Patient> m_shown;
    TEdit* m_search = nullptr;
    TListBox* m_list = nullptr;
    TLabel* m_emptyHint = nullptr;
    TButton* m_open = nullptr;
    TButton* m_add = nullptr;
    TButton* m_rename = nullptr;
    TButton* m_note = nullptr;
    TButton* m_archive = nullptr;
    TCheckBox* m_showArchived = nullptr;
    TButton* m_close = nullptr;
};
