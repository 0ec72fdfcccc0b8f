#pragma once

#include <cstdint>
#include <string>

struct TRN_RESULTS;

// Who produced a record: the module (its code and version) and the program that stored it.
struct ProducerInfo {
    std::string moduleCode;     // e.g. "lxr_Tavik"
    std::string moduleVersion;  // the module's version text
    std::string programVersion; // the host program's version text

    bool operator==(const ProducerInfo&) const = default;
};

// Every field of the module's results record, converted once for storage: the start time as
// ISO 8601 local time, the durations in seconds, the texts in UTF-8. The numeric fields keep
// the names and values of the module's record.
struct TrainingRecord {
    int64_t id = 0;          // the store's id, 0 before it is stored
    int64_t patientId = 0;   // the patient it belongs to, 0 before it is stored
    std::string recordKey;   // unique key made with the record; an import never stores a key twice
    std::string startedAt;   // "2026-12-31T09:15:03.250", from startTime
    double workSeconds = 0;  // workTime (days) × 86400
    double pauseSeconds = 0; // pauseTime (days) × 86400
    int32_t hostValue1 = 0;  // the host's values given to the training (patient id, training number)
    int32_t hostValue2 = 0;
    int32_t LevelStart = 100; // 1-based virtual level; 100 without answers
    int32_t LevelStop = 0;
    int32_t Correct = 0;
    int32_t Incorrect = 0;
    int32_t Total = 0;
    int32_t TimeExp = 0;
    int32_t Pauses = 0;
    int32_t RepetUsed = 0;
    int32_t CorrectionUsed = 0;
    double score = 0;        // -100 to 100; 0 for a training too short to count
    double minReaction = 60; // seconds
    double maxReaction = 0;
    double avgReaction = 0;
    std::string Script;    // UTF-8
    std::string Props;     // the settings text, UTF-8
    double Percent = 0;    // 99 when the training counts, else 0
    bool UsrBreak = false; // the user broke the training off
    ProducerInfo producer;
    std::string storedAt; // when the store wrote it (ISO 8601 local time), "" before

    bool operator==(const TrainingRecord&) const = default;
};

// The record of a results record as the module delivered it (texts in Windows-1250, times as
// day-fraction values), with a fresh record key. Call it during the results callback: the
// texts of the module's record are valid only then.
TrainingRecord trainingRecordFromResults(const TRN_RESULTS& results, const ProducerInfo& producer);

// ISO 8601 local time ("YYYY-MM-DDTHH:MM:SS.mmm") of a date-time value (days since 1899-12-30).
std::string isoFromDateTime(double value);

// A new random record key (32 hexadecimal digits).
std::string newRecordKey();
