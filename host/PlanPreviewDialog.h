#pragma once

#include "host/plan/PlanRuns.h"
#include "host/store/TrainingRecord.h"
#include "settings/SettingInput.h"
#include "widgets/Widgets.h"

#include <string>
#include <sys/types.h>
#include <vector>

class PlanChartControl;

// "Podgląd planu": a simulated patient trains a number of times with the page's current
// settings, in a child process (the simulator of tavik-inspect) so that the program stays
// responsive, and the window shows the chart of the level over time and what the runs came
// to. The patient's accuracy, reaction time and share of unanswered targets start from their
// recent trainings and can be changed before a run.
class PlanPreviewDialog : public TForm {
public:
    // archive: the module's material; settings: the panel's state (Windows-1250 names and
    // values); history: the patient's recent trainings; simulator: the tavik-inspect program.
    PlanPreviewDialog(TComponent* owner, std::string archive, SettingList settings,
        const std::vector<TrainingRecord>& history, std::string simulator = findSimulator());
    ~PlanPreviewDialog() override;

    // Starts a run with the fields' values; false (with the reason in the status line) when a
    // field is out of range or the simulator cannot be started.
    bool start();
    bool isRunning() const { return m_child > 0; }
    // Looks whether the child has finished; when it has, reads its output and shows it.
    void poll();
    void cancel();

    TEdit* accuracyField() const { return m_accuracy; }
    TEdit* reactionField() const { return m_reaction; }
    TEdit* lateField() const { return m_late; }
    TEdit* runsField() const { return m_runs; }
    TButton* startButton() const { return m_start; }
    TLabel* statusLabel() const { return m_status; }
    const std::vector<SimulatedTraining>& runs() const { return m_results; }

    // The simulator beside the program (the build's folder), or below ../../bin (an installed
    // tree), or on PATH; "" when there is none.
    static std::string findSimulator();
    // The arguments of one run, after the program's name.
    std::vector<std::string> arguments(double accuracy, double reaction, double late, int runs) const;

private:
    void showFigures();
    void finish(int status);

    std::string m_archive;
    SettingList m_settings;
    std::string m_simulator;
    pid_t m_child = -1;
    std::string m_outputPath;
    std::vector<SimulatedTraining> m_results;
    TEdit* m_accuracy = nullptr;
    TEdit* m_reaction = nullptr;
    TEdit* m_late = nullptr;
    TEdit* m_runs = nullptr;
    TButton* m_start = nullptr;
    TButton* m_close = nullptr;
    TLabel* m_status = nullptr;
    TLabel* m_figures = nullptr;
    PlanChartControl* m_chart = nullptr;
    TTimer* m_poll = nullptr;
};
