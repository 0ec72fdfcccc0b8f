/*
 * Names the reasons a simulated training ended and condenses many runs into counts and a mean
 * score.
 */
#include "host/plan/PlanRuns.h"

#include <algorithm>
#include <map>

const char* endName(TrainingEnd end)
{
    switch (end) {
    case TrainingEnd::Time:
        return "time";
    case TrainingEnd::BelowFirstLevel:
        return "below-first-level";
    case TrainingEnd::AboveLastLevel:
        return "above-last-level";
    case TrainingEnd::Material:
        return "material";
    case TrainingEnd::Unknown:
        break;
    }
    // Reached for Unknown and for a value outside the enum. The names returned here are also what
    // endFromName() compares with, so changing one changes what the parser accepts.
    return "unknown";
}

PlanSummary summarise(const std::vector<SimulatedTraining>& runs)
{
    PlanSummary s;
    s.runs = int(runs.size());
    std::map<int, int> levels;
    std::map<TrainingEnd, int> ends;
    double scores = 0;
    for (const SimulatedTraining& t : runs) {
        ++levels[t.finalLevel];
        ++ends[t.end];
        if (t.end != TrainingEnd::Time)
            ++s.endedEarly;
        scores += t.score;
    }
    s.finalLevels.assign(levels.begin(), levels.end());
    s.ends.assign(ends.begin(), ends.end());
    // The map delivers the reasons in enum order, and the stable sort keeps that order among equal
    // counts, so the result is the same every time.
    std::stable_sort(s.ends.begin(), s.ends.end(), [](auto& a, auto& b) { return a.second > b.second; });
    s.meanScore = runs.empty() ? 0 : scores / double(runs.size());
    return s;
}
