#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What simulated trainings come to, apart from how they are run: the path of each through the
// levels, the answers given, why it ended, and the summary of many.

// One level decision of a simulated training.
struct LevelStep {
    double seconds = 0; // virtual seconds since the training started
    int level = 0;      // the level afterwards, as the user counts it
    char decision = 0;  // 'N' raised, 'C' kept, 'P' lowered
};

// Why a simulated training ended.
enum class TrainingEnd { Time, BelowFirstLevel, AboveLastLevel, Material, Unknown };
const char* endName(TrainingEnd end); // "time", "below-first-level", ...

// One answer the simulated patient gave: a click on a photo.
struct GivenAnswer {
    double seconds = 0; // virtual seconds since the training started
    int slot = 0;
    bool correct = false;
};

struct SimulatedTraining {
    uint32_t seed = 0;
    std::vector<LevelStep> path;
    std::vector<GivenAnswer> answers;
    TrainingEnd end = TrainingEnd::Unknown;
    double seconds = 0; // virtual seconds the training ran
    int startLevel = 0;
    int finalLevel = 0;
    double score = 0;
    int total = 0;                          // answers counted by the record
    std::string resultsText;                // the results record as the host prints it ("results: ..." lines)
    std::vector<std::string> panelMessages; // what the settings panel said while being set (UTF-8)
};

// What a number of runs come to.
struct PlanSummary {
    int runs = 0;
    std::vector<std::pair<int, int>> finalLevels;  // level -> runs ending there, by level
    std::vector<std::pair<TrainingEnd, int>> ends; // why the runs ended, by count
    int endedEarly = 0;                            // runs that ended before the training time
    double meanScore = 0;
};
PlanSummary summarise(const std::vector<SimulatedTraining>& runs);
