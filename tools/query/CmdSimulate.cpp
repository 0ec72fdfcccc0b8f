// tavik-inspect simulate ARCHIVE --accuracy P[,P...] [--reaction MEDIAN[,SPREAD]] [--late Q]
//                        [--seed S] [--runs K] [--png FILE] [--set NAME=VALUE ...]
// A simulated patient trains with the real exercise window on virtual time, K times from seed
// S on. Per run: "run" (number, seed), a "step" for each level decision (seconds, level
// afterwards, decision), "end" (reason, seconds) and the results record as the host prints
// it; then the summary of all runs.
#include "host/plan/PlanChart.h"
#include "host/simulate/PlanSimulation.h"
#include "support/CommandLine.h"
#include "tools/query/OpenArchive.h"
#include "tools/query/Output.h"
#include "tools/query/SettingArguments.h"
#include "tools/query/Subcommand.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace {

constexpr const char* kUsage = "ARCHIWUM --accuracy P[,P...] [--reaction MEDIANA[,ROZRZUT]] [--late Q] [--seed S] "
                               "[--runs K] [--png PLIK] [--set NAZWA=WARTOŚĆ ...]";

// Filled by parse; the defaults here stand for the options left out, and an empty png means no
// chart is drawn.
struct Options {
    Plan plan;
    uint32_t seed = 1;
    int runs = 1;
    std::string png;
};

// Reads a number from 0 to max, both included, and gives nullopt for anything else. Despite the
// name it also serves values that are not shares, such as the reaction time with a max of 3600.
std::optional<double> parseShare(const std::string& text, double max)
{
    // strtod would turn an empty text into 0 and leave end at the terminator, so it would pass the
    // test below as a valid 0.
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // The whole text must be consumed, so "0.5x" is refused. The range test is negated as a whole
    // because NaN fails both comparisons and is refused that way; value < 0 || value > max would
    // let it through.
    if (*end != '\0' || !(value >= 0 && value <= max))
        return std::nullopt;
    return value;
}

// Splits at commas and keeps empty parts, so that a stray comma reaches the number parser and is
// refused there. An empty text gives no parts at all.
std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        parts.push_back(part);
    // getline reports no empty part after a final comma. Adding it here makes "0.5," give "0.5"
    // and "", and the second is then rejected.
    if (!text.empty() && text.back() == ',')
        parts.push_back({});
    return parts;
}

CommandLine commandLine()
{
    using A = CommandLine::Argument;
    return CommandLine("tavik-inspect simulate", std::string("tavik-inspect simulate ") + kUsage,
        {
            { "accuracy", A::Required, "P[,P...]",
                "udział dobrych odpowiedzi, od 0 do 1; po jednym na poziom, ostatni obowiązuje też wyżej" },
            { "reaction", A::Required, "MEDIANA[,ROZRZUT]",
                "czas reakcji w sekundach (rozkład logarytmicznie normalny; rozrzut 0.3)" },
            { "late", A::Required, "Q", "udział ekranów bez odpowiedzi, od 0 do 1 (domyślnie 0)" },
            { "seed", A::Required, "S", "ziarno pierwszego przebiegu (domyślnie 1); przebieg K ma ziarno S+K-1" },
            { "runs", A::Required, "K", "liczba przebiegów, od 1 do 10000 (domyślnie 1)" },
            { "png", A::Required, "PLIK", "wykres poziomu w czasie dla każdego przebiegu" },
            { "set", A::Required, "NAZWA=WARTOŚĆ", "ustawia kontrolkę panelu ustawień tak jak użytkownik" },
        },
        {}, CommandLine::Language::Polish);
}

// Returns nullopt when the run may go on, otherwise the exit status to finish with. Values are
// stored as they are checked, so after a failure o may be partly filled and the caller has to drop
// it.
std::optional<int> parse(const std::vector<std::string>& args, Options& o)
{
    CommandLine line = commandLine();
    CommandLine::Result r = line.parse(args);
    if (r.exitCode)
        return r.exitCode;
    if (r.operands.size() != 1)
        return line.usageError("podaj jedno ARCHIWUM");
    o.plan.archive = r.operands[0];
    if (!r.has("accuracy"))
        return line.reject("--accuracy", "ta opcja jest wymagana");
    // Whatever accuracies the plan starts with must go first, since the loop appends; the position
    // in the list matters because each share belongs to a level.
    o.plan.patient.accuracy.clear();
    for (const std::string& part : split(r.value("accuracy"))) {
        auto share = parseShare(part, 1);
        if (!share)
            return line.reject(
                "--accuracy", "oczekiwano udziałów od 0 do 1 rozdzielonych przecinkami, podano „" + part + "”");
        o.plan.patient.accuracy.push_back(*share);
    }
    if (r.has("reaction")) {
        std::vector<std::string> parts = split(r.value("reaction"));
        auto median = parts.empty() ? std::nullopt : parseShare(parts[0], 3600);
        // With "1.5,0.4" the spread is 0.4, with "1.5" it is 0.3. Three parts also land on 0.3,
        // which is why the test below has to look at the number of parts as well.
        auto spread = parts.size() == 2 ? parseShare(parts[1], 5) : std::optional<double>(0.3);
        // parseShare accepts 0, but a median must be above it, hence the extra comparison. A
        // spread of 0 is allowed.
        if (!median || *median <= 0 || !spread || parts.size() > 2)
            return line.reject(
                "--reaction", "oczekiwano MEDIANY w sekundach powyżej 0 i opcjonalnego ROZRZUTU od 0 do 5");
        o.plan.patient.reactionMedian = *median;
        o.plan.patient.reactionSpread = *spread;
    }
    if (r.has("late")) {
        auto late = parseShare(r.value("late"), 1);
        if (!late)
            return line.reject("--late", "oczekiwano udziału od 0 do 1, podano „" + r.value("late") + "”");
        o.plan.patient.lateShare = *late;
    }
    if (r.has("seed")) {
        // The upper bound is the largest uint32_t, so the cast below loses nothing.
        auto seed = parseWholeNumber(r.value("seed"), 0, 4294967295L);
        if (!seed)
            return line.reject("--seed", "oczekiwano liczby całkowitej od 0 do 4294967295");
        o.seed = uint32_t(*seed);
    }
    if (r.has("runs")) {
        auto runs = parseWholeNumber(r.value("runs"), 1, 10000);
        if (!runs)
            return line.reject("--runs", "oczekiwano liczby całkowitej od 1 do 10000");
        o.runs = int(*runs);
    }
    o.png = r.value("png");
    for (const std::string& set : r.values("set"))
        if (!parseSetArgument(set, o.plan.settings))
            return line.reject("--set", "oczekiwano NAZWA=WARTOŚĆ w znakach Windows-1250, podano „" + set + "”");
    return std::nullopt;
}

// The simulated trainings run on a fake clock: their module log goes into a folder of their
// own, removed afterwards, and never into the day's real log.
class PrivateLogFolder {
public:
    // APPDATA is redirected only once the new folder exists. If it cannot be made, m_folder stays
    // empty and the environment is left as it was.
    PrivateLogFolder()
    {
        const char* old = std::getenv("APPDATA");
        if (old)
            m_old = old;
        std::string pattern = (std::filesystem::temp_directory_path() / "tavik-simulate-XXXXXX").string();
        // mkdtemp writes the generated name over the X characters, so it needs the string's own
        // writable buffer.
        if (char* made = ::mkdtemp(pattern.data())) {
            m_folder = made;
            ::setenv("APPDATA", made, 1);
        }
    }
    // Undoes only what the constructor did: an empty m_folder means that APPDATA was never
    // changed.
    ~PrivateLogFolder()
    {
        if (m_folder.empty())
            return;
        // The overload with an error code reports a failed removal without throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
        if (m_old)
            ::setenv("APPDATA", m_old->c_str(), 1);
        else
            ::unsetenv("APPDATA");
    }

private:
    std::string m_folder;
    // No value means APPDATA was not set at all, which differs from set but empty: the first is
    // restored by unsetting it, the second by setting it to an empty text.
    std::optional<std::string> m_old;
};

// Fixed notation with the given number of decimals: 12.345 with 1 place gives 12.3. Longer results
// are cut to the 63 characters that fit the buffer.
std::string decimal(double value, int places)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

void printRun(int number, const SimulatedTraining& t)
{
    printRecord({ "run", std::to_string(number), std::to_string(t.seed) });
    printRecord({ "start", std::to_string(t.startLevel) });
    for (const LevelStep& s : t.path)
        printRecord({ "step", decimal(s.seconds, 1), std::to_string(s.level), std::string(1, s.decision) });
    printRecord({ "end", endName(t.end), decimal(t.seconds, 1) });
    // The results record is already formatted text, so it goes out unchanged, without an added
    // line break.
    std::fputs(t.resultsText.c_str(), stdout);
}

void printSummary(const PlanSummary& s)
{
    printRecord({ "summary", "runs", std::to_string(s.runs) });
    for (const auto& [level, count] : s.finalLevels)
        printRecord({ "final-level", std::to_string(level), std::to_string(count) });
    for (const auto& [end, count] : s.ends)
        printRecord({ "ended", endName(end), std::to_string(count) });
    // The share of runs that ended early, 3 of 8 giving 0.375. The cast prevents integer division,
    // and zero runs give 0 instead of dividing by zero.
    printRecord(
        { "ended-early", std::to_string(s.endedEarly), decimal(s.runs ? double(s.endedEarly) / s.runs : 0, 3) });
    printRecord({ "mean-score", decimal(s.meanScore, 2) });
}

int run(const std::vector<std::string>& args)
{
    Options o;
    if (std::optional<int> status = parse(args, o))
        return *status;
    // Opened only to report a bad archive before any run starts; the returned object is dropped at
    // once, and the simulation gets the path through the plan.
    if (!openArchive(o.plan.archive))
        return 1;
    // Has to exist before the first simulation and outlive the last one, as its lifetime is what
    // keeps APPDATA redirected.
    PrivateLogFolder log;
    std::vector<SimulatedTraining> runs;
    for (int i = 0; i < o.runs; ++i) {
        SimulatedTraining t;
        std::string error;
        // Run i uses seed + i, so seed 7 with three runs gives 7, 8 and 9; past 4294967295 the
        // unsigned sum wraps to 0. A failing run ends the command: earlier runs are already
        // printed, but no summary follows.
        if (!simulateTraining(o.plan, o.seed + uint32_t(i), t, &error)) {
            std::fprintf(stderr, "tavik-inspect simulate: %s\n", error.c_str());
            return 1;
        }
        // Each run is set up from the same plan, so the panel's messages are shown for the first
        // one only.
        if (i == 0)
            for (const std::string& message : t.panelMessages)
                std::fprintf(stderr, "message: %s\n", message.c_str());
        // Must come before the move below, which hands the contents of t over to runs for the
        // summary and the chart.
        printRun(i + 1, t);
        runs.push_back(std::move(t));
    }
    printSummary(summarise(runs));
    // Pushes the records out before the chart is attempted, so they precede an error message about
    // it even when stdout is buffered.
    std::fflush(stdout);
    if (!o.png.empty()) {
        std::string error;
        if (!writePlanChart(runs, o.png, &error)) {
            std::fprintf(stderr, "tavik-inspect simulate: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

Subcommand::Registrar reg({ "simulate", kUsage, run, true });

} // namespace
