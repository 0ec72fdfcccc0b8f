#pragma once

#include "host/store/Patient.h"
#include "host/store/TrainingRecord.h"
#include "host/store/TrainingSaver.h"

class Caseload;
class ModuleLibrary;

// What became of one training.
struct TrainingOutcome {
    int result = -1;          // ShowExerForm's: 0, or -1 when the training could not run
    bool isDelivered = false; // the module handed over its results record
    TrainingRecord record;    // the record as stored
    SaveOutcome saved;        // where it went
};

// Runs trainings of the module for a patient. The module's results callback stores the record
// (the database, else the fallback file) before ShowExerForm returns, and prints it as
// "results:" lines on the standard output. One runner at a time: it owns the callback.
class TrainingRunner {
public:
    // Without a caseload the records are only printed.
    TrainingRunner(ModuleLibrary& module, Caseload* caseload);
    ~TrainingRunner();
    TrainingRunner(const TrainingRunner&) = delete;
    TrainingRunner& operator=(const TrainingRunner&) = delete;

    // The host values are the patient's id and the number of the patient's training.
    TrainingOutcome run(const Patient& patient);

private:
    ModuleLibrary& m_module;
    Caseload* m_caseload;
};
