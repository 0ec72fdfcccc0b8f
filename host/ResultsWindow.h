#pragma once

#include "host/store/TrainingRecord.h"
#include "widgets/Widgets.h"

#include <string>
#include <utility>
#include <vector>

// The results of one training for the therapist: its figures in the words of the module's
// pause summary, the score, and the settings text folded away under "Ustawienia"; "OK" (Enter
// or Esc) closes it. A note (where the record went when the database could not take it) shows
// above the figures.
class ResultsWindow : public TForm {
public:
    ResultsWindow(TComponent* owner, const std::string& utf8PatientName, const TrainingRecord& record,
        const std::string& utf8Note = "");

    TCheckBox* settingsToggle() const { return m_toggle; }
    TListBox* settingsList() const { return m_settings; }
    TButton* okButton() const { return m_ok; }

private:
    void layOut();

    TCheckBox* m_toggle = nullptr;
    TListBox* m_settings = nullptr;
    TButton* m_ok = nullptr;
    std::vector<std::pair<TLabel*, TLabel*>> m_figures; // caption, value
    int m_figuresTop = 0;
};
