/*
 * Resets a record by overwriting it with a fresh one that carries over the kept fields.
 */
#include "engine/TRN_RESULTS.h"

void resetRecord(TRN_RESULTS& record, double now)
{
    TRN_RESULTS fresh;
    fresh.startTime = now;
    fresh.hostValue1 = record.hostValue1;
    fresh.hostValue2 = record.hostValue2;
    fresh.Percent = record.Percent;
    fresh.UsrBreak = record.UsrBreak;
    record = fresh;
}
