/*
 * Condenses a list of answers into one results record and its log line. score starts from the sums
 * of count and adds reaction times and the score. measuredReactions applies the same filter as the
 * average, so a caller can tell a measured average of 0 from one with nothing to measure.
 */
#include "engine/SegmentScore.h"

#include "support/Mytime.h"

#include <algorithm>

namespace segmentscore {

TRN_RESULTS count(const std::vector<CWyniki>& answers, double now)
{
    TRN_RESULTS r;
    resetRecord(r, now);
    // An empty list keeps the reset values, LevelStart 100 and LevelStop 0, and front() below
    // needs at least one answer.
    if (answers.empty())
        return r;
    r.LevelStart = answers.front().level;
    for (const CWyniki& a : answers) {
        r.workTime += a.reactionTime;
        r.pauseTime += a.pauseTime;
        if (a.correct)
            ++r.Correct;
        else
            ++r.Incorrect;
        ++r.Total;
        r.Pauses += a.pauses;
        r.CorrectionUsed += a.corrections;
        r.RepetUsed += a.repetitions;
        r.TimeExp += a.timeExceeded;
        r.LevelStop = a.level;
    }
    return r;
}

TRN_RESULTS score(const std::vector<CWyniki>& answers, double now)
{
    TRN_RESULTS r = count(answers, now);
    double sum = 0;
    int32_t summed = 0;
    for (const CWyniki& a : answers) {
        if (a.timeExceeded != 0)
            continue;
        auto seconds = static_cast<float>(TimeToSeconds(a.reactionTime));
        // If all answers ran out of time, the minimum stays 60 and the maximum 0; finishResults
        // detects that crossed pair after its merge.
        r.minReaction = std::min(r.minReaction, seconds);
        r.maxReaction = std::max(r.maxReaction, seconds);
        if (a.correct) {
            sum += seconds;
            ++summed;
        }
    }
    // The sum holds the correct answers given in time only, so it is divided by their number;
    // dividing by every answer given in time would count the wrong ones as 0 seconds.
    if (summed > 0)
        r.avgReaction = static_cast<float>(sum / summed);
    if (r.Total > 0) {
        double total = r.Total;
        // For 10 answers with 8 correct, 5 corrections and 1 timeout the penalty is 0.1 + 1 + 0.08
        // = 1.18, and the score is 0.3 / 1.18 * 200, about 50.8.
        double penalty = r.CorrectionUsed / total * 0.2 + 1 + r.TimeExp / total * 0.8;
        r.score = static_cast<float>((r.Correct / total - 0.5) / penalty * 200);
    }
    return r;
}

int32_t measuredReactions(const std::vector<CWyniki>& answers)
{
    return static_cast<int32_t>(std::count_if(
        answers.begin(), answers.end(), [](const CWyniki& a) { return a.correct && a.timeExceeded == 0; }));
}

std::string logText(const TRN_RESULTS& s)
{
    std::string text;
    auto add = [&text](const char* key, int32_t value) { text += std::string(key) + std::to_string(value) + ";"; };
    add("LevelStart=", s.LevelStart);
    add("LevelStop=", s.LevelStop);
    add("Correct=", s.Correct);
    add("Incorrect=", s.Incorrect);
    add("Total=", s.Total);
    add("TimeExp=", s.TimeExp);
    add("Pauses=", s.Pauses);
    add("RepetUsed=", s.RepetUsed);
    add("CorrectionUsed=", s.CorrectionUsed);
    return text;
}

} // namespace segmentscore
