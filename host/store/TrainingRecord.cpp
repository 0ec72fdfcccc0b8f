/*
 * Turns the module's raw results into a record ready for storage. The conversion draws a fresh
 * key, writes the start time as text, scales day fractions to seconds, recodes the texts and
 * replaces non-finite measurements by 0. The key and time helpers also work on their own.
 */
#include "host/store/TrainingRecord.h"

#include "engine/TRN_RESULTS.h"
#include "support/Cp1250.h"
#include "support/DateTime.h"

#include <cmath>
#include <cstdio>
#include <random>

namespace {

constexpr double kSecondsPerDay = 86'400;

// A value that is not a number cannot be stored; it would only come from a fault upstream.
double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

std::string utf8Of(const char* cp1250Text)
{
    return cp1250Text ? cp1250::toUtf8(cp1250Text) : std::string();
}

} // namespace

std::string isoFromDateTime(double value)
{
    DateTimeParts p = decodeDateTime(value);
    char buffer[40];
    // Zero-padded fields of fixed width make the texts of four-digit years sort in time order.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", p.year, p.month, p.day, p.hour, p.minute,
        p.second, p.millisecond);
    return buffer;
}

std::string newRecordKey()
{
    static thread_local std::random_device device;
    // Each thread seeds its own generator once, so concurrent calls share no state and need no
    // lock.
    static thread_local std::mt19937_64 generator((static_cast<uint64_t>(device()) << 32) ^ device());
    char buffer[33];
    std::snprintf(buffer, sizeof buffer, "%016llx%016llx", static_cast<unsigned long long>(generator()),
        static_cast<unsigned long long>(generator()));
    return buffer;
}

TrainingRecord trainingRecordFromResults(const TRN_RESULTS& results, const ProducerInfo& producer)
{
    TrainingRecord r;
    r.recordKey = newRecordKey();
    r.startedAt = isoFromDateTime(results.startTime);
    // A workTime of 0.0125 gives 0.0125 × 86400 = 1080 seconds; checking the product also catches
    // an overflow in the multiplication.
    r.workSeconds = finiteOrZero(results.workTime * kSecondsPerDay);
    r.pauseSeconds = finiteOrZero(results.pauseTime * kSecondsPerDay);
    r.hostValue1 = results.hostValue1;
    r.hostValue2 = results.hostValue2;
    r.LevelStart = results.LevelStart;
    r.LevelStop = results.LevelStop;
    r.Correct = results.Correct;
    r.Incorrect = results.Incorrect;
    r.Total = results.Total;
    r.TimeExp = results.TimeExp;
    r.Pauses = results.Pauses;
    r.RepetUsed = results.RepetUsed;
    r.CorrectionUsed = results.CorrectionUsed;
    r.score = finiteOrZero(results.score);
    r.minReaction = finiteOrZero(results.minReaction);
    r.maxReaction = finiteOrZero(results.maxReaction);
    r.avgReaction = finiteOrZero(results.avgReaction);
    r.Script = utf8Of(results.Script);
    r.Props = utf8Of(results.Props);
    r.Percent = finiteOrZero(results.Percent);
    r.UsrBreak = results.UsrBreak != 0;
    r.producer = producer;
    // id, patientId and storedAt still hold their defaults here, as the results carry none of
    // them.
    return r;
}
