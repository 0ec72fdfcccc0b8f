#pragma once

#include "engine/CWyniki.h"
#include "engine/TRN_RESULTS.h"

#include <string>
#include <vector>

// How the answers of one segment become its results record.
namespace segmentscore {

// The counters of the answers on a record reset at now: Correct, Incorrect, Total, Pauses,
// CorrectionUsed, RepetUsed, TimeExp, LevelStart (the first answer's level), LevelStop (the
// last one's) and the two time totals. No reaction statistics, no score.
TRN_RESULTS count(const std::vector<CWyniki>& answers, double now);

// count() and the reaction statistics in whole seconds (minimum and maximum over the answers
// given in time, the average over the correct answers given in time) and the score:
// (Correct/Total - 0.5) / (CorrectionUsed/Total * 0.2 + 1 + TimeExp/Total * 0.8) * 200.
TRN_RESULTS score(const std::vector<CWyniki>& answers, double now);

// The answers the average reaction of score() counts: the correct ones given in time.
int32_t measuredReactions(const std::vector<CWyniki>& answers);

// "LevelStart=..;LevelStop=..;Correct=..;Incorrect=..;Total=..;TimeExp=..;Pauses=..;
// RepetUsed=..;CorrectionUsed=..;" of a segment, for its log entry.
std::string logText(const TRN_RESULTS& segment);

} // namespace segmentscore
