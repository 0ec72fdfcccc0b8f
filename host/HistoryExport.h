#pragma once

#include "host/report/History.h"
#include "host/store/Patient.h"
#include "host/store/TrainingRecord.h"

#include <vector>

class TComponent;

// "Eksportuj CSV" and "Raport PDF" of a patient's page: the therapist gets the file's path to
// edit (the documents folder and a name made from the patient and the day), is asked before a
// file that exists is replaced, and is told where the file went or what went wrong.
namespace historyexport {

// The patient's whole history as CSV. False when the therapist cancelled.
bool exportCsv(TComponent* owner, const Patient& patient, const std::vector<TrainingRecord>& trainings, double today);

// The progress report of the trainings shown (the view's filter), over the filter's period.
bool exportReport(TComponent* owner, const Patient& patient, const std::vector<TrainingSummary>& shown,
    const HistoryFilter& filter, double today);

} // namespace historyexport
