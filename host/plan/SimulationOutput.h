#pragma once

#include "host/plan/PlanRuns.h"

#include <string>
#include <vector>

// The runs back from what `tavik-inspect simulate` printed: its "run", "start", "step" and
// "end" records and the score of each run's results record. Lines it does not know are
// skipped; a run whose records are cut off is dropped.
std::vector<SimulatedTraining> parseSimulationOutput(const std::string& text);
// The reason named in an "end" record.
TrainingEnd endFromName(const std::string& name);
