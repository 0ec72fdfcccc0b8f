#pragma once

#include "host/store/Patient.h"
#include "host/store/TrainingRecord.h"

#include <string>
#include <vector>

// The patient's trainings as CSV (RFC 4180): UTF-8, fields separated by commas, lines ended by
// CR LF, a header row, then one row per training, oldest first, with every stored field and the
// patient's name and note. Texts are always quoted (a quote doubled), the settings text as one
// field; numbers are written with a decimal point and as many digits as tell the stored value
// exactly, so that a program reading the file gets the database's values back.
std::string trainingsCsv(const Patient& patient, const std::vector<TrainingRecord>& trainings);

// The same written to path atomically, 0600 (throws ReportError).
void writeTrainingsCsv(const std::string& path, const Patient& patient, const std::vector<TrainingRecord>& trainings);
