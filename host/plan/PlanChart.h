#pragma once

#include "host/plan/PlanRuns.h"
#include "widgets/Control.h"

#include <string>
#include <vector>

class TCanvas;

// A chart of the level over time of simulated trainings: one thin line a run, the median of
// the runs still training at each moment bold, minutes along the bottom, levels up the side.
class PlanChartControl : public TControl {
public:
    explicit PlanChartControl(TComponent* owner);

    void setRuns(std::vector<SimulatedTraining> runs);
    const std::vector<SimulatedTraining>& runs() const { return m_runs; }

protected:
    void paint() override;

private:
    int x(double seconds) const;
    int y(double level) const;
    void paintGrid(TCanvas& c);
    void paintRun(TCanvas& c, const SimulatedTraining& run);
    void paintMedian(TCanvas& c);
    void paintLabels(TCanvas& c);

    std::vector<SimulatedTraining> m_runs;
    double m_seconds = 60; // the longest run, at least a minute
    int m_levels = 2;      // the highest level reached, at least 2
    TRect m_plot;
};

// The chart of the runs written headless as a PNG file.
bool writePlanChart(const std::vector<SimulatedTraining>& runs, const std::string& pngPath, std::string* error);

// The level of a run at a moment (seconds since its start), or 0 once it has ended.
int levelAt(const SimulatedTraining& run, double seconds);
// The median level of the runs still training at a moment, or 0 when none is.
double medianLevelAt(const std::vector<SimulatedTraining>& runs, double seconds);
