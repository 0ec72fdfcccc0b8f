// The results record of a training: its merge from the segments, the closing text and the
// delivery to the host.
#include "engine/CTavik.h"

#include "engine/SettingsControls.h"
#include "support/Clock.h"
#include "support/Cp1250.h"
#include "support/DateTime.h"
#include "support/Log.h"
#include "support/Parlist.h"

#include <algorithm>
#include <charconv>

namespace {

void merge(TRN_RESULTS& into, const TRN_RESULTS& s)
{
    into.workTime += s.workTime;
    into.pauseTime += s.pauseTime;
    into.LevelStart = std::min(into.LevelStart, s.LevelStart);
    into.LevelStop = s.LevelStop;
    into.Correct += s.Correct;
    into.Incorrect += s.Incorrect;
    into.Total += s.Total;
    into.TimeExp += s.TimeExp;
    into.Pauses += s.Pauses;
    into.RepetUsed += s.RepetUsed;
    into.CorrectionUsed += s.CorrectionUsed;
    into.score += s.score;
    into.minReaction = std::min(into.minReaction, s.minReaction);
    into.maxReaction = std::max(into.maxReaction, s.maxReaction);
}

// The shortest text that reads back as the value ("0", "99").
std::string shortest(double value)
{
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

void CTavik::resetResults()
{
    resetRecord(results, Now());
}

void CTavik::finishResults()
{
    for (const TRN_RESULTS& s : segmentResults)
        merge(results, s);
    if (!segmentResults.empty()) {
        results.score /= static_cast<float>(segmentResults.size());
        results.avgReaction = averageReaction();
        // No answer of the training was given in time: the minimum keeps no 60 s that nobody
        // took. Decided once over all segments, so that such a segment cannot hide the real
        // minimum of a later one.
        if (results.minReaction > results.maxReaction)
            results.minReaction = 1;
    }
    results.workTime = Now() - trainingStart;
    results.pauseTime = pauseTotal;
    LPAR list;
    std::string text;
    if (m_settings)
        m_settings->capture(list);
    ParamsToString(list, text);
    setProps(text);
    segmentResults.clear();
    segmentReactions.clear();
}

// The mean of the segments' average reactions over the segments that measured one: a segment
// without a correct answer in time has no reaction to count, not one of 0 seconds.
float CTavik::averageReaction() const
{
    float sum = 0;
    int32_t measured = 0;
    for (size_t i = 0; i < segmentResults.size(); ++i) {
        if (i < segmentReactions.size() && segmentReactions[i] == 0)
            continue;
        sum += segmentResults[i].avgReaction;
        ++measured;
    }
    return measured > 0 ? sum / static_cast<float>(measured) : 0;
}

void CTavik::setProps(const std::string& text)
{
    m_propsText = text;
    results.Props = m_propsText.empty() ? nullptr : m_propsText.c_str();
}

void CTavik::deliverResults(double percent, bool userBreak, ResultsCallback callback)
{
    closeSegment();
    finishResults();
    results.Percent = percent;
    results.UsrBreak = userBreak ? 1 : 0;
    if (callback)
        callback(results);
    resetResults();
}

std::string CTavik::closeTraining(bool userBreak, ResultsCallback callback)
{
    closeSegment();
    finishResults();
    double percent = results.Total < props.MinLiczbaZadan ? 0 : 99;
    std::string text = closingText(percent, userBreak);
    // "Zamknięcie: "
    LogWrite("lxr_Tavik",
        "Zamkni\xEA"
        "cie: "
            + text);
    deliverResults(percent, userBreak, callback);
    return text;
}

std::string CTavik::closingText(double percent, bool userBreak) const
{
    std::string text = "Ekranow=" + std::to_string(results.Total) + ";";
    text += "CzasPracy=" + cp1250::fromUtf8(formatLongTime(results.workTime)) + ";";
    text += "Percent=" + shortest(percent) + ";";
    text += std::string("UsrBreak=") + (userBreak ? "1" : "0") + ";";
    text += "Props=" + std::string(results.Props ? results.Props : "");
    text += "Script=" + std::string(results.Script ? results.Script : "") + ";";
    return text;
}
