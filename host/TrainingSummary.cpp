/*
 * Formats a stored training as Polish text for the results window and the list of trainings. The
 * functions keep no state; figures() and historyRow() put their output together from the same
 * small helpers, so both show dates, levels and material in the same form.
 */
#include "host/TrainingSummary.h"

#include "host/store/TrainingRecord.h"

#include <cmath>
#include <cstdio>

namespace summarytext {

namespace {

// A setting that is missing from the text counts as off.
bool isOn(const std::string& settingsText, const std::string& name)
{
    return settingsText.find(name + "=1") != std::string::npos;
}

// Only 1 to 99 are shown as a number; any other value gives a dash.
std::string level(int value)
{
    return value >= 100 || value <= 0 ? "–" : std::to_string(value);
}

std::string seconds(double value)
{
    return decimal(value, 1) + " s";
}

// Without a correct answer the module reports an average of 0, which is no time of the patient.
std::string average(const TrainingRecord& r)
{
    return r.Correct > 0 ? seconds(r.avgReaction) : "–";
}

} // namespace

std::string polishDate(const std::string& iso)
{
    int y, mo, d, h, mi;
    // All five parts must be read, so a date without a time comes back unchanged. Seconds after
    // the minutes are ignored.
    if (std::sscanf(iso.c_str(), "%4d-%2d-%2dT%2d:%2d", &y, &mo, &d, &h, &mi) != 5)
        return iso;
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d", d, mo, y, h, mi);
    return text;
}

// The plan preview also fills its reaction field with this, and its readNumber() accepts the
// comma.
std::string decimal(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string result = text;
    for (char& c : result)
        if (c == '.')
            c = ',';
    return result;
}

std::string duration(double value)
{
    // Rounded to whole seconds before it is split, so 59.6 gives "1:00" and not "0:60". Negative
    // values give "0:00". For 3903 the parts are 1, 65 % 60 = 5 and 3, shown as "1:05:03".
    long total = std::lround(std::max(0.0, value));
    char text[32];
    if (total >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    return text;
}

std::string materialKind(const std::string& settingsText)
{
    // The order matters: training by levels wins over the kinds checked after it, and verbs are
    // the answer when none of the three settings is on.
    if (isOn(settingsText, "TavikCkPoziom"))
        return "Poziomy";
    if (isOn(settingsText, "TavikRBWyrazenia"))
        return "Wyrażenia";
    if (isOn(settingsText, "TavikRBZdania"))
        return "Zdania";
    return "Czasowniki";
}

std::string score(const TrainingRecord& r)
{
    // A Percent of exactly 0 marks a training that does not count; historyRow() uses the same
    // test.
    if (r.Percent == 0)
        return decimal(r.score, 1) + " (trening za krótki, nie liczy się)";
    return decimal(r.score, 1);
}

std::vector<std::pair<std::string, std::string>> figures(const TrainingRecord& r)
{
    // In the reaction times, no answers at all give a single dash. Answers without a correct one
    // put a dash only in place of the average.
    return {
        { "Data", polishDate(r.startedAt) },
        { "Czas treningu", duration(r.workSeconds) },
        { "Materiał", materialKind(r.Props) },
        { "Poziom początkowy", level(r.LevelStart) },
        { "Poziom końcowy", level(r.LevelStop) },
        { "Odpowiedzi", std::to_string(r.Total) },
        { "Odpowiedzi prawidłowe", std::to_string(r.Correct) },
        { "Odpowiedzi błędne", std::to_string(r.Incorrect) },
        { "Odpowiedzi opóźnione", std::to_string(r.TimeExp) },
        { "Wynik", score(r) },
        { "Czas reakcji: najkrótszy, średni, najdłuższy",
            r.Total == 0 ? "–" : seconds(r.minReaction) + "; " + average(r) + "; " + seconds(r.maxReaction) },
        { "Pauzy", std::to_string(r.Pauses) + " (" + duration(r.pauseSeconds) + ")" },
        { "Prezentacje dźwiękowe", std::to_string(r.RepetUsed) },
        { "Poprawki", std::to_string(r.CorrectionUsed) },
        { "Przerwany przez użytkownika", r.UsrBreak ? "tak" : "nie" },
    };
}

std::string historyRow(const TrainingRecord& r)
{
    // Unlike score(), a training that does not count shows only the words, without its number, to
    // keep the column short.
    return polishDate(r.startedAt) + "\t" + materialKind(r.Props) + "\t" + level(r.LevelStart) + "→"
        + level(r.LevelStop) + "\t" + std::to_string(r.Correct) + "/" + std::to_string(r.Total) + "\t"
        + (r.Percent == 0 ? "nie liczy się" : decimal(r.score, 1)) + "\t" + (r.Total == 0 ? "–" : average(r));
}

std::vector<std::string> settingLines(const std::string& settingsText)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < settingsText.size()) {
        size_t end = settingsText.find(';', start);
        if (end == std::string::npos)
            end = settingsText.size();
        std::string line = settingsText.substr(start, end - start);
        // Leading spaces go and blank pieces are skipped: "A=1; B=2;;" gives "A=1" and "B=2".
        size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos)
            lines.push_back(line.substr(first));
        // Steps over the semicolon; after a last piece without one, start lies past the end and
        // the loop stops.
        start = end + 1;
    }
    return lines;
}

} // namespace summarytext
