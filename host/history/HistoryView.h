#pragma once

#include "host/report/History.h"
#include "host/store/TrainingRecord.h"
#include "widgets/Chart.h"
#include "widgets/ListView.h"
#include "widgets/Widgets.h"

#include <functional>
#include <optional>
#include <vector>

// A patient's history at a glance: filters (material kind; last 30 days, 90 days, all), the
// table of trainings, newest first, and beside it the progress chart: the score of each
// training that counts as a blue line, the level it ended at as orange steps, and the average
// reaction time as a green line that "Czas reakcji" switches on. "Eksportuj CSV" and
// "Raport PDF" are handed to the owner. Every figure comes from the records given.
class HistoryView : public TPanel {
public:
    explicit HistoryView(TComponent* owner);

    // The patient's trainings (any order) and the day "last 30 days" counts back from.
    void setTrainings(std::vector<TrainingRecord> trainings, double today);
    const std::vector<TrainingRecord>& trainings() const { return m_records; }
    // The filter as chosen, and the trainings that pass it, newest first.
    HistoryFilter filter() const;
    const std::vector<TrainingSummary>& shown() const { return m_shown; }
    void setPeriod(HistoryPeriod period);
    void setKind(std::optional<TrainingKind> kind);

    TListView* table() const { return m_table; }
    TChart* chart() const { return m_chart; }
    // Shown over the chart, centred and wrapped in it, while it has too few points to draw.
    TLabel* chartHint() const { return m_chartHint; }
    TCheckBox* reactionBox() const { return m_reaction; }
    TButton* exportButton() const { return m_export; }
    TButton* reportButton() const { return m_report; }

    std::function<void(const TrainingRecord&)> onOpenTraining; // Enter or a double click on a row
    std::function<void()> onExportCsv;
    std::function<void()> onReport;

protected:
    void resized() override;
    void fontChanged() override;

private:
    void buildFilters();
    void layoutChildren();
    void refresh();
    void fillTable();
    void fillChart();
    void showChartHint();
    const TrainingRecord* recordOf(int64_t id) const;
    template <class T> T* add(const char* name);

    std::vector<TrainingRecord> m_records;
    std::vector<TrainingSummary> m_summaries;
    std::vector<TrainingSummary> m_shown;
    double m_today = 0;
    TLabel* m_kindLabel = nullptr;
    TComboBox* m_kindBox = nullptr;
    TLabel* m_periodLabel = nullptr;
    TComboBox* m_periodBox = nullptr;
    TCheckBox* m_reaction = nullptr;
    TButton* m_export = nullptr;
    TButton* m_report = nullptr;
    TListView* m_table = nullptr;
    TChart* m_chart = nullptr;
    TLabel* m_chartHint = nullptr;
};
