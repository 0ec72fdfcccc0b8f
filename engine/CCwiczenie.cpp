/*
 * Resets the task record around a preserved setIndex and writes an element into one slot's column,
 * slot 0 to 5.
 */
#include "engine/CCwiczenie.h"

void CCwiczenie::reset(double timeOfDay)
{
    std::array<int32_t, kSlots> keptIndex = setIndex;
    *this = CCwiczenie();
    setIndex = keptIndex;
    startTime = timeOfDay;
}

void CCwiczenie::putElement(int slot, const CElement& element)
{
    for (int f = 0; f < CElement::FieldCount; ++f)
        items[f][slot] = element.field(static_cast<CElement::Field>(f));
}
