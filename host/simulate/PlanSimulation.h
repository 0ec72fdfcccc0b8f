#pragma once

#include "host/simulate/SimulatedPatient.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A plan to try: the material, the settings as a therapist leaves them on the panel, and the
// patient who is to train with them.
struct Plan {
    std::string archive;                                       // the material's archive
    std::vector<std::pair<std::string, std::string>> settings; // panel component name -> value (Windows-1250), in order
    PatientModel patient;
};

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
    int total = 0;           // answers counted by the record
    std::string resultsText; // the results record as the host prints it ("results: ..." lines)
};

// Runs the real exercise window on the headless backend with virtual time: the panel is set
// as a user would set it, the engine's generator is seeded with seed, and the patient answers
// every target the window waits for by clicking a photo after its reaction time. Virtual time
// starts at a fixed date, so the same plan and seed always give the same training.
// False with *error set (UTF-8) when the material cannot be loaded or a setting not made.
bool simulateTraining(const Plan& plan, uint32_t seed, SimulatedTraining& training, std::string* error);

// What a number of runs come to.
struct PlanSummary {
    int runs = 0;
    std::vector<std::pair<int, int>> finalLevels;  // level -> runs ending there, by level
    std::vector<std::pair<TrainingEnd, int>> ends; // why the runs ended, by count
    int endedEarly = 0;                            // runs that ended before the training time
    double meanScore = 0;
};
PlanSummary summarise(const std::vector<SimulatedTraining>& runs);
