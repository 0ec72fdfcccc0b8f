/*
 * Turns a results record into four text lines, each starting with "results:", by appending
 * NAME=VALUE pairs. The numbers and times go through small formatting helpers, and the two texts
 * are converted to UTF-8 and close the output.
 */
#include "host/ResultsPrinter.h"

#include "engine/TRN_RESULTS.h"
#include "support/Cp1250.h"
#include "support/DateTime.h"

#include <cstdio>

namespace {

// %g keeps six significant digits and drops trailing zeros: 2.50 gives "2.5", 1234567 gives
// "1.23457e+06".
std::string number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string textOf(const char* cp1250Text)
{
    // A null text becomes an empty one, since it must not reach a string conversion.
    return cp1250Text ? cp1250::toUtf8(cp1250Text) : "";
}

// The leading space lets pairs be chained directly after "results:" and after each other.
std::string pair(const char* name, const std::string& value)
{
    return std::string(" ") + name + "=" + value;
}

} // namespace

std::string formatResults(const TRN_RESULTS& r)
{
    std::string counts = "results:";
    counts += pair("hostValue1", std::to_string(r.hostValue1)) + pair("hostValue2", std::to_string(r.hostValue2));
    counts += pair("LevelStart", std::to_string(r.LevelStart)) + pair("LevelStop", std::to_string(r.LevelStop));
    counts += pair("Correct", std::to_string(r.Correct)) + pair("Incorrect", std::to_string(r.Incorrect));
    counts += pair("Total", std::to_string(r.Total)) + pair("TimeExp", std::to_string(r.TimeExp));
    counts += pair("Pauses", std::to_string(r.Pauses)) + pair("RepetUsed", std::to_string(r.RepetUsed));
    counts += pair("CorrectionUsed", std::to_string(r.CorrectionUsed)) + pair("score", number(r.score));
    counts += pair("Percent", number(r.Percent)) + pair("UsrBreak", std::to_string(r.UsrBreak));

    std::string times = "results:";
    // This value holds a space itself, between date and time, so a reader cannot simply split the
    // line at spaces.
    times += pair("startTime", formatShortDate(r.startTime) + " " + formatLongTime(r.startTime));
    times += pair("workTime", formatLongTime(r.workTime)) + pair("pauseTime", formatLongTime(r.pauseTime));
    times += pair("minReaction", number(r.minReaction)) + pair("maxReaction", number(r.maxReaction));
    times += pair("avgReaction", number(r.avgReaction));

    return counts + "\n" + times + "\nresults: Props=" + textOf(r.Props) + "\nresults: Script=" + textOf(r.Script)
        + "\n";
}
