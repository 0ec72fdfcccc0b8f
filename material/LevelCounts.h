#pragma once

#include <cstdint>

// The number of levels of each kind, written by the loader and kept by the engine beside
// its material. Real level indices run through the expression levels, then the sentence
// levels, then the verb levels, so these counts are what turns a real index into a kind and
// a level within a kind into a real index.
struct LevelCounts {
    int32_t expressionLevels = 0;
    int32_t sentenceLevels = 0;
    int32_t verbLevels = 0;

    int32_t total() const { return expressionLevels + sentenceLevels + verbLevels; }
    // The count of kind 0, 1 or 2; 0 for any other code.
    int32_t count(int32_t kind) const;
    void setCount(int32_t kind, int32_t value); // nothing for a code other than 0, 1, 2

    // The real index of level levelInKind (0-based) of a kind: the levels of the kinds
    // before it come first. -1 for a code other than 0, 1, 2.
    int32_t realIndex(int32_t kind, int32_t levelInKind) const;
    // 0, 1 or 2 by the range that holds r; -1 for a negative r or one past all levels.
    int32_t kindOfLevel(int32_t r) const;
};
