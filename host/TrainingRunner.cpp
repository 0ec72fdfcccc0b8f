/*
 * Runs one training through the module and collects what became of it. The module reports through
 * a plain function that has no object to refer to, so run() puts pointers to its caseload, patient
 * and outcome into a file-wide variable for the length of the call. onResults() prints the record,
 * then fills the outcome through them.
 */
#include "host/TrainingRunner.h"

#include "host/Caseload.h"
#include "host/ModuleLibrary.h"
#include "host/ResultsPrinter.h"

#include <algorithm>
#include <cstdio>

namespace {

// The training in progress, for the module's callback (a plain function).
struct Current {
    Caseload* caseload = nullptr;
    const Patient* patient = nullptr;
    TrainingOutcome* outcome = nullptr;
};
// Points at run()'s argument and local outcome, so it must be cleared before they go out of scope.
Current current;

void onResults(TRN_RESULTS& results)
{
    std::fputs(formatResults(results).c_str(), stdout);
    std::fflush(stdout);
    // Outside a run the record is printed and nothing more.
    if (!current.outcome)
        return;
    current.outcome->isDelivered = true;
    if (!current.caseload)
        return;
    current.outcome->saved = current.caseload->storeResults(*current.patient, results, &current.outcome->record);
}

} // namespace

TrainingRunner::TrainingRunner(ModuleLibrary& module, Caseload* caseload)
    : m_module(module)
    , m_caseload(caseload)
{
    m_module.setCallbackFunction(&onResults);
}

TrainingRunner::~TrainingRunner()
{
    // The pointers are dropped, so a later callback does not reach an outcome.
    current = {};
}

TrainingOutcome TrainingRunner::run(const Patient& patient)
{
    TrainingOutcome outcome;
    current = { m_caseload, &patient, &outcome };
    // With 4 trainings on record this one is number 5.
    const int number = patient.trainingCount + 1;
    // A patient kept only in memory (no database) has no id to hand over.
    outcome.result = m_module.showExerForm(int32_t(std::max<int64_t>(patient.id, 0)), number);
    current = {};
    std::printf("training %d: ShowExerForm returned %d\n", number, outcome.result);
    if (outcome.saved.place == SaveOutcome::Place::Database)
        std::printf("stored: training %lld\n", static_cast<long long>(outcome.saved.trainingId));
    else if (outcome.isDelivered)
        std::printf("stored: not in the database\n");
    std::fflush(stdout);
    return outcome;
}
