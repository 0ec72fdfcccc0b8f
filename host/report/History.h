#pragma once

#include "host/store/TrainingRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The kind of material a training ran on, read from its settings text: one kind in sets mode,
// all levels in level mode.
enum class TrainingKind { levels, verbs, expressions, sentences, unknown };

// The Polish name of a kind (UTF-8), as the history and the report show it.
std::string materialKindName(TrainingKind kind);

// What one stored training shows in the history, the chart and the report.
struct TrainingSummary {
    int64_t id = 0;
    double startedAt = 0;       // date-time value (days since 1899-12-30), local time
    double durationSeconds = 0; // the training's time
    TrainingKind kind = TrainingKind::unknown;
    int photos = 0;                // photos per screen, 0 when the settings do not say
    std::optional<int> levelStart; // none without answers
    std::optional<int> levelStop;
    int answers = 0;
    std::optional<double> correctPercent; // share of correct answers, none without answers
    double score = 0;                     // -100 to 100
    // The average reaction in seconds; none without a correct answer, as the module then
    // reports 0 for it, which is no time of this patient.
    std::optional<double> avgReaction;
    bool counts = false; // the training counts (enough answers): it goes on the chart
};

// The value of a setting in a settings text ("name=value; name=value; "), or none.
std::optional<std::string> settingValue(const std::string& props, const std::string& name);
// A date-time value of ISO 8601 local time ("2026-12-31T09:15:03.250"; the time may be left
// out), or none when the text is no such date.
std::optional<double> dateTimeFromIso(const std::string& text);
// A date the therapist typed: "31.12.2026" or "2026-12-31"; none when it is neither.
std::optional<double> parseDate(const std::string& text);

TrainingSummary summarize(const TrainingRecord& record);

enum class HistoryPeriod { last30Days, last90Days, all };

// Which trainings a view or a report takes: a kind (none for all kinds) and a span of days.
struct HistoryFilter {
    std::optional<TrainingKind> kind;
    std::optional<double> from; // first day included (date-time value, the time of day ignored)
    std::optional<double> to;   // last day included
    static HistoryFilter forPeriod(HistoryPeriod period, double now, std::optional<TrainingKind> kind = {});
};

// The trainings that pass the filter, in the order given.
std::vector<TrainingSummary> filterHistory(const std::vector<TrainingSummary>& all, const HistoryFilter& filter);

// The figures of a stretch of history.
struct HistoryTotals {
    int trainings = 0;
    double totalSeconds = 0;
    std::optional<int> lowestLevel; // over the starts and ends of the trainings with answers
    std::optional<int> highestLevel;
    std::optional<double> meanScore; // over the trainings that count
    std::optional<double> first;     // date-time of the earliest and latest training
    std::optional<double> last;
};

HistoryTotals totalsOf(const std::vector<TrainingSummary>& trainings);

// Polish formats of the report: "31.12.2026", "31.12.2026 09:15", "63,5", "1 h 05 min".
std::string polishDate(double dateTime);
std::string polishDateTime(double dateTime);
std::string polishNumber(double value, int decimals);
std::string polishDuration(double seconds);
// A duration as a clock shows it: "46:30", "1:05:03".
std::string clockDuration(double seconds);
