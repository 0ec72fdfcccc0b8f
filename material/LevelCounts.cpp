/*
 * Translates between a level's place within its kind and its real index, using only the three
 * counts. realIndex adds up the counts of the preceding kinds, and kindOfLevel tests the same
 * boundaries in the same order, so the two must change together.
 */
#include "material/LevelCounts.h"

#include "material/MaterialKind.h"

int32_t LevelCounts::count(int32_t kind) const
{
    switch (kind) {
    case MaterialKind::Expressions:
        return expressionLevels;
    case MaterialKind::Sentences:
        return sentenceLevels;
    case MaterialKind::Verbs:
        return verbLevels;
    default:
        return 0;
    }
}

void LevelCounts::setCount(int32_t kind, int32_t value)
{
    switch (kind) {
    case MaterialKind::Expressions:
        expressionLevels = value;
        break;
    case MaterialKind::Sentences:
        sentenceLevels = value;
        break;
    case MaterialKind::Verbs:
        verbLevels = value;
        break;
    default:
        break;
    }
}

int32_t LevelCounts::realIndex(int32_t kind, int32_t levelInKind) const
{
    switch (kind) {
    case MaterialKind::Expressions:
        return levelInKind;
    case MaterialKind::Sentences:
        return expressionLevels + levelInKind;
    case MaterialKind::Verbs:
        // With 13 expression and 5 sentence levels, verb level 2 is 13 + 5 + 2 = 20. levelInKind
        // itself is not range-checked.
        return expressionLevels + sentenceLevels + levelInKind;
    default:
        return -1;
    }
}

int32_t LevelCounts::kindOfLevel(int32_t r) const
{
    // A negative index is no level at all, though it lies below expressionLevels.
    if (r < 0)
        return MaterialKind::None;
    if (r < expressionLevels)
        return MaterialKind::Expressions;
    // With those counts, 13 to 17 are sentence levels and 18 is the first that can be a verb
    // level.
    if (r < expressionLevels + sentenceLevels)
        return MaterialKind::Sentences;
    if (r < total())
        return MaterialKind::Verbs;
    return MaterialKind::None;
}
