#pragma once

#include <cstddef>
#include <cstdint>

// The results of a training as the host receives them through its callback; also the record
// of one segment and of the pause summary. The host reads it by offset, so the layout is
// fixed: every numeric field at its place, the two texts as pointers to NUL-terminated
// Windows-1250 strings (null for an empty text, valid only during the callback).
struct TRN_RESULTS {
    double startTime = 0;   // date-time of the reset
    double workTime = 0;    // days
    double pauseTime = 0;   // days
    int32_t hostValue1 = 0; // given to ShowExerForm, returned unchanged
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
    float score = 0;        // -100 to 100
    float minReaction = 60; // whole seconds
    float maxReaction = 0;
    float avgReaction = 0;
    int32_t reserved1 = 0;
    const char* Script = nullptr;
    const char* Props = nullptr;
    double Percent = 0;   // 99 when the training counts, else 0
    uint8_t UsrBreak = 0; // 1 when the user broke the training off
    uint8_t reserved2[7] = {};
};

static_assert(offsetof(TRN_RESULTS, startTime) == 0);
static_assert(offsetof(TRN_RESULTS, workTime) == 8);
static_assert(offsetof(TRN_RESULTS, pauseTime) == 16);
static_assert(offsetof(TRN_RESULTS, hostValue1) == 24);
static_assert(offsetof(TRN_RESULTS, hostValue2) == 28);
static_assert(offsetof(TRN_RESULTS, LevelStart) == 32);
static_assert(offsetof(TRN_RESULTS, LevelStop) == 36);
static_assert(offsetof(TRN_RESULTS, Correct) == 40);
static_assert(offsetof(TRN_RESULTS, Incorrect) == 44);
static_assert(offsetof(TRN_RESULTS, Total) == 48);
static_assert(offsetof(TRN_RESULTS, TimeExp) == 52);
static_assert(offsetof(TRN_RESULTS, Pauses) == 56);
static_assert(offsetof(TRN_RESULTS, RepetUsed) == 60);
static_assert(offsetof(TRN_RESULTS, CorrectionUsed) == 64);
static_assert(offsetof(TRN_RESULTS, score) == 68);
static_assert(offsetof(TRN_RESULTS, minReaction) == 72);
static_assert(offsetof(TRN_RESULTS, maxReaction) == 76);
static_assert(offsetof(TRN_RESULTS, avgReaction) == 80);
static_assert(offsetof(TRN_RESULTS, Script) == 88);
static_assert(offsetof(TRN_RESULTS, Props) == 96);
static_assert(offsetof(TRN_RESULTS, Percent) == 104);
static_assert(offsetof(TRN_RESULTS, UsrBreak) == 112);
static_assert(sizeof(TRN_RESULTS) == 120);

// The host's results callback: called with the engine's record, valid only during the call.
using ResultsCallback = void (*)(TRN_RESULTS& results);

// The reset of a record: startTime = now, the times and counters 0, LevelStart 100,
// minReaction 60, both texts empty. The host values, Percent and UsrBreak are kept.
void resetRecord(TRN_RESULTS& record, double now);
