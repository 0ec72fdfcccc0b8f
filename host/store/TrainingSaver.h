#pragma once

#include "host/store/TrainingRecord.h"

#include <cstdint>
#include <string>

class Store;

// Where a training's record went.
struct SaveOutcome {
    enum class Place { Database, FallbackFile, Nowhere };
    Place place = Place::Nowhere;
    int64_t trainingId = 0;   // in the database, when stored there
    std::string fallbackFile; // the file written, when stored there
    std::string message;      // Polish, for the therapist: "" when stored in the database
};

// Stores the record in the database when there is one and it takes it; otherwise appends it to
// the fallback file with the patient's name and says in the message why and where it went.
// store may be null (the database could not be opened: openError says why).
SaveOutcome saveTraining(Store* store, const std::string& databasePath, int64_t patientId,
    const std::string& patientName, const TrainingRecord& record, const std::string& openError = "");
