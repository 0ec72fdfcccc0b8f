#pragma once

#include "host/plan/PlanRuns.h"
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

// Runs the real exercise window on the headless backend with virtual time: the panel is set
// as a user would set it, the engine's generator is seeded with seed, and the patient answers
// every target the window waits for by clicking a photo after its reaction time. Virtual time
// starts at a fixed date, so the same plan and seed always give the same training.
// False with *error set (UTF-8) when the material cannot be loaded or a setting not made.
bool simulateTraining(const Plan& plan, uint32_t seed, SimulatedTraining& training, std::string* error);
