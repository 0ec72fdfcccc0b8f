/*
 * Rebuilds simulated trainings from tab-separated text records, one line at a time. A "run" record
 * opens a training, the following records fill it, and it is stored only when the next "run" or
 * the end of reading shows that its "end" record came. Ending reasons are matched against the
 * names endName() gives.
 */
#include "host/plan/SimulationOutput.h"

#include <cstdlib>
#include <sstream>

namespace {

std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    return fields;
}

// Text that does not start with a number gives 0 and is not reported.
double number(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

// The value of "NAME=" in a "results:" line, or "".
std::string resultsValue(const std::string& line, const std::string& name)
{
    // The leading space keeps a longer name with the same ending from matching. In "results:
    // score=12.5 total=8" the match is at 8, the value starts at 8 + 5 + 2 = 15 and runs to the
    // next space, giving "12.5".
    size_t at = line.find(" " + name + "=");
    if (at == std::string::npos)
        return {};
    at += name.size() + 2;
    return line.substr(at, line.find(' ', at) - at);
}

} // namespace

TrainingEnd endFromName(const std::string& name)
{
    for (TrainingEnd end :
        { TrainingEnd::Time, TrainingEnd::BelowFirstLevel, TrainingEnd::AboveLastLevel, TrainingEnd::Material })
        if (name == endName(end))
            return end;
    return TrainingEnd::Unknown;
}

std::vector<SimulatedTraining> parseSimulationOutput(const std::string& text)
{
    std::vector<SimulatedTraining> runs;
    SimulatedTraining current;
    bool open = false, ended = false;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("results:", 0) == 0) {
            std::string score = resultsValue(line, "score");
            // The score may come before or after the "end" record, since the run is stored only
            // later.
            if (open && !score.empty())
                current.score = number(score);
            continue;
        }
        std::vector<std::string> f = fieldsOf(line);
        // A blank line splits into no fields, so f[0] must not be read before this check.
        if (f.empty())
            continue;
        if (f[0] == "run" && f.size() == 3) {
            if (open && ended)
                runs.push_back(current);
            current = SimulatedTraining {};
            current.seed = uint32_t(std::strtoul(f[2].c_str(), nullptr, 10));
            open = true;
            ended = false;
        } else if (open && f[0] == "start" && f.size() == 2) {
            current.startLevel = int(number(f[1]));
            // Stands as the final level of a run without steps; each step then overwrites it.
            current.finalLevel = current.startLevel;
        } else if (open && f[0] == "step" && f.size() == 4 && f[3].size() == 1) {
            current.path.push_back({ number(f[1]), int(number(f[2])), f[3][0] });
            current.finalLevel = current.path.back().level;
        } else if (open && f[0] == "end" && f.size() == 3) {
            current.end = endFromName(f[1]);
            current.seconds = number(f[2]);
            ended = true;
        } else if (f[0] == "summary") {
            break;
        }
    }
    // The last run has no following "run" record to store it, so it is stored here, also after a
    // "summary" record has ended the loop.
    if (open && ended)
        runs.push_back(current);
    return runs;
}
