#pragma once

#include <string>
#include <utility>
#include <vector>

struct TrainingRecord;

// A stored training in the words a therapist knows from the module's pause summary (UTF-8).
namespace summarytext {

// "31.12.2026 09:15" of an ISO 8601 time; the text itself when it is not one.
std::string polishDate(const std::string& iso);
// A number with a decimal comma and that many decimals ("2,5").
std::string decimal(double value, int decimals);
// "1:05:03" or "5:03" of seconds.
std::string duration(double seconds);
// The material of the training from its settings text: "Czasowniki", "Wyrażenia", "Zdania",
// or "Poziomy" when it ran by levels across the kinds.
std::string materialKind(const std::string& settingsText);
// The score, and for a training too short to count, that it did not count.
std::string score(const TrainingRecord& record);
// The figures of the results window: label and value, in the order shown.
std::vector<std::pair<std::string, std::string>> figures(const TrainingRecord& record);
// One row of a patient's trainings: date, material, levels start→end, correct/answers, score,
// average reaction time, separated by tabs.
std::string historyRow(const TrainingRecord& record);
// The settings text one setting a line ("TavikCkPodpis=1").
std::vector<std::string> settingLines(const std::string& settingsText);

} // namespace summarytext
