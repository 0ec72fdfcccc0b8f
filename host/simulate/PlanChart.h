#pragma once

#include "host/simulate/PlanSimulation.h"

#include <string>
#include <vector>

// A chart of the level over time of simulated trainings: one thin line a run, the median of
// the runs still training at each moment bold. Headless, written as a PNG file.
bool writePlanChart(const std::vector<SimulatedTraining>& runs, const std::string& pngPath, std::string* error);

// The level of a run at a moment (seconds since its start), or 0 once it has ended.
int levelAt(const SimulatedTraining& run, double seconds);
// The median level of the runs still training at a moment, or 0 when none is.
double medianLevelAt(const std::vector<SimulatedTraining>& runs, double seconds);
